// A scripted media device: every call goes into the test system's log, in
// order with everything else, and the answers come from the test's script.
// A command the script does not name succeeds with an empty reply.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>

#include "toolkit/multimedia.h"
#include "toolkit/test/test_system.h"

namespace tk::test {

struct MciAnswer {
  std::int32_t code = 0;
  Text reply;
};

// Logged as kMciSendString (the command; the size), kMciGetErrorString (the
// code, the size), kWaveOutGetNumDevs, and kPlaySound (the name; the flags,
// then 1 with a name and 0 for the null one).
class TestMultimedia final : public Multimedia {
 public:
  explicit TestMultimedia(TestSystem& sys) : sys_(sys) {}

  // --- Script ---
  // The answer to this exact command, every time it is sent.
  void Answer(const Text& command, MciAnswer answer) { answers_[command] = std::move(answer); }
  // Answers the commands no exact answer names; nothing leaves the default.
  void AnswerBy(std::function<std::optional<MciAnswer>(const Text& command)> rule) {
    rule_ = std::move(rule);
  }
  // The text mciGetErrorString gives for a code; a code without one has none.
  void ErrorText(std::int32_t code, Text text) { error_texts_[code] = std::move(text); }
  void SetWaveOutDevices(unsigned count) { wave_out_devices_ = count; }

  // --- Multimedia ---
  // A successful reply is written into the buffer with its NUL, cut to fit
  // the size; a failing command leaves the buffer as it was.
  std::int32_t SendString(const Text& command, Text* buffer, int size) override;
  bool GetErrorString(std::int32_t code, Text& buffer, int size) override;
  unsigned WaveOutDeviceCount() override;
  bool PlaySound(const Text* name, unsigned flags) override;

 private:
  MciAnswer AnswerTo(const Text& command) const;

  TestSystem& sys_;
  std::map<Text, MciAnswer> answers_;
  std::function<std::optional<MciAnswer>(const Text&)> rule_;
  std::map<std::int32_t, Text> error_texts_;
  unsigned wave_out_devices_ = 1;
};

}  // namespace tk::test
