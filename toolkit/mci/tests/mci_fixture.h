// A fresh interpreter for each test, its sound written by SDL's disk driver
// into a file of the test's own folder, in real time.
#pragma once

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <thread>

#include "sound_files.h"
#include "toolkit/mci/mci_interpreter.h"
#include "toolkit/posix/tests/temp_folder.h"

namespace tk::mci::testing {

using posix::testing::Widen;
using std::chrono::milliseconds;

struct Answer {
  std::int32_t code;
  std::string reply;
};

class MciTest : public ::testing::Test {
 protected:
  void SetUp() override {
    const std::string missing = MissingSoundTools();
    if (!missing.empty()) GTEST_SKIP() << "not installed: " << missing;
    setenv("SDL_AUDIODRIVER", AudioDriver(), 1);
    setenv("SDL_DISKAUDIOFILE", Output().c_str(), 1);
    unsetenv("ORVELLA_CD_DEVICE");
  }
  void TearDown() override { mci_.reset(); }

  virtual const char* AudioDriver() const { return "disk"; }

  MciInterpreter& Mci() {
    if (!mci_) mci_ = std::make_unique<MciInterpreter>();
    return *mci_;
  }

  // The command with a 512-character reply buffer, as the CD poll sends it.
  Answer Send(const std::string& command) {
    Text buffer(512, u'\0');
    const std::int32_t code = Mci().SendString(Widen(command), &buffer, 512);
    std::string reply;
    for (char16_t c : buffer.substr(0, buffer.find(u'\0'))) reply += static_cast<char>(c);
    return {code, reply};
  }

  // An open answers at once, and the device opens on the worker: this waits
  // until it has, or has failed and is gone.
  Answer Open(const std::string& command, const std::string& device) {
    const Answer open = Send(command);
    if (open.code != kOk) return open;
    const auto deadline = std::chrono::steady_clock::now() + milliseconds(3000);
    for (;;) {
      const Answer mode = Send("status " + device + " mode");
      if (mode.code != kOk || mode.reply != "not ready") break;
      if (std::chrono::steady_clock::now() >= deadline) break;
      std::this_thread::sleep_for(milliseconds(5));
    }
    return open;
  }

  // Polls the mode as the music's timers do, until it is `mode`.
  bool WaitForMode(const std::string& device, const std::string& mode, milliseconds within) {
    const auto deadline = std::chrono::steady_clock::now() + within;
    while (Send("status " + device + " mode").reply != mode) {
      if (std::chrono::steady_clock::now() >= deadline) return false;
      std::this_thread::sleep_for(milliseconds(20));
    }
    return true;
  }

  std::string Output() const { return folder_.File("out.raw"); }
  // What was heard over the last `seconds`.
  Heard LastHeard(double seconds) const {
    const long frames = WrittenFrames(Output());
    return Listen(WrittenSamples(Output(), frames - static_cast<long>(seconds * 44100)));
  }

  static void Wait(milliseconds time) { std::this_thread::sleep_for(time); }

  // A tone at some 11600 RMS, as the tests' files hold them.
  static void ExpectTone(const Heard& heard, int hertz) {
    EXPECT_NEAR(heard.hertz, hertz, hertz * 0.03);
    EXPECT_GT(heard.loudness, kLoud);
  }
  // Silence once what was mixed before has gone out.
  void ExpectFallsSilent() const {
    Wait(milliseconds(300));
    EXPECT_LT(LastHeard(0.2).loudness, kSilent);
  }
  // The tests' 440 Hz tone half a second on, or nothing at all.
  void ExpectSoundOrSilence(bool sound) const {
    Wait(milliseconds(500));
    if (sound) {
      ExpectTone(LastHeard(0.2), 440);
    } else {
      EXPECT_LT(LastHeard(0.3).loudness, kSilent);
    }
  }
  static constexpr double kLoud = 5000;
  static constexpr double kSilent = 50;

  posix::testing::TempFolder folder_;
  std::unique_ptr<MciInterpreter> mci_;
};

// A disc of three one-second tracks of 440, 660 and 880 Hz, as a BIN/CUE
// image that ORVELLA_CD_DEVICE names.
class CdImageTest : public MciTest {
 protected:
  static constexpr int kTrackHertz[] = {440, 660, 880};

  void SetUp() override {
    MciTest::SetUp();
    if (IsSkipped()) return;
    std::filesystem::create_directories(folder_.File("cd image"));
    const std::string cue = folder_.File("cd image/disc.cue");
    MakeCdImage(cue, {{440, 1}, {660, 1}, {880, 1}});
    setenv("ORVELLA_CD_DEVICE", cue.c_str(), 1);
  }
};

}  // namespace tk::mci::testing
