// Runs the whole program on the test backend and reports how it stopped.
#pragma once

#include <string>
#include <vector>

#include <memory>

#include "music/music.h"
#include "scene/saver.h"
#include "toolkit/test/recorded_args.h"
#include "toolkit/test/test_system.h"

namespace orvella::testing {

// A music player that only notes its calls in the backend's log, so that a
// test sees them in order with everything else.
class RecordingMusic final : public Music {
 public:
  explicit RecordingMusic(tk::test::TestSystem& sys) : sys_(sys) {}
  void CdOpen() override { Note(u"CdOpen"); }
  void CdPoll() override { Note(u"CdPoll"); }
  void CdClose() override { Note(u"CdClose"); }
  bool CdPolling() const override { return cd_polling; }
  void WavLoop() override { Note(u"WavLoop"); }
  void WavStop() override { Note(u"WavStop"); }
  void Mp3Open() override { Note(u"Mp3Open"); }
  void Mp3Repeat() override { Note(u"Mp3Repeat"); }
  void Mp3Close() override { Note(u"Mp3Close"); }

  bool cd_polling = true;

 private:
  void Note(const char16_t* what) { sys_.Log().Add(tk::test::Op::kNote, what); }
  tk::test::TestSystem& sys_;
};

enum class Outcome { kEnded, kStillRunning };

// Runs start-up until the program ends or the script stops it.
Outcome RunProgram(tk::test::TestSystem& sys, Music& music);

// Runs the saver window alone, with settings of the test's choosing.
struct SaverRun {
  std::unique_ptr<Saver> saver;
  Outcome outcome;
};
SaverRun RunSaver(tk::test::TestSystem& sys, const Settings& settings, Music& music);

// The log rendered as names, for comparing the order of events.
std::vector<std::string> Names(const std::vector<tk::test::Call>& calls);
// The same with each call's arguments, as in "ShowCursor(1)"; notes stay
// their bare text.
std::vector<std::string> Described(const std::vector<tk::test::Call>& calls);

// The expected shape of a run: `times` copies of one frame's names.
std::vector<std::string> Repeated(int times, const std::vector<std::string>& frame);
// Stretches of a run, one after another.
std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts);

}  // namespace orvella::testing
