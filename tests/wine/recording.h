// What the session's sound server plays, written by parec from the start into
// a file as raw 16-bit stereo at 44.1 kHz: the sound the music tests' analysis
// reads, as it reads what SDL's disk driver writes on Linux.
#pragma once

#include <memory>
#include <string>

#include "sound_server.h"
#include "tests/support/process.h"
#include "toolkit/mci/tests/sound_files.h"

namespace wine {

// A tone is heard at its pitch give or take 3 % and well above silence; the
// null sink's silence is all zeros.
inline constexpr double kHertzTolerance = 0.03;
inline constexpr double kLoud = 5000;
inline constexpr double kSilent = 50;
bool IsTone(const tk::mci::testing::Heard& heard, int hertz);

class Recording {
 public:
  Recording(const SoundServer& server, const std::string& path, const std::string& log_path);

  // True once the recorder has begun writing, silence included.
  bool Started() const { return started_; }
  // Where a test's sound begins: what comes after it is counted.
  void Mark() { mark_ = Frames(); }
  // What was heard over the last `seconds` written.
  tk::mci::testing::Heard Last(double seconds) const;
  // How long a tone of `hertz` was heard in all since the mark, counted in
  // tenths of a second.
  double SecondsOf(int hertz) const;

 private:
  long Frames() const;

  std::string path_;
  std::unique_ptr<e2e::Process> parec_;
  bool started_ = false;
  long mark_ = 0;
};

}  // namespace wine
