// A Wine of the tests' own: a private prefix and home folder in a temporary
// folder, a Japanese locale (so that the ANSI code page is 932), the captions'
// font, a sound server whose sink is recorded throughout, and an X server of
// its own. Made once for
// the whole test program; its Wine processes are ended with it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "recording.h"
#include "sound_server.h"
#include "tests/support/process.h"
#include "tests/support/virtual_display.h"

namespace wine {

class WineSession : public testing::Environment {
 public:
  void SetUp() override;
  void TearDown() override;

  // The session of the running test program, or nullptr before SetUp.
  static WineSession* Current() { return current_; }

  // Empty when the session is ready; otherwise why it is not.
  const std::string& Problem() const { return problem_; }
  // True when the tools for a session are missing, rather than broken.
  bool ToolsMissing() const { return tools_missing_; }

  const e2e::VirtualDisplay& Display() const { return *display_; }
  // What Wine played, recorded from the session's start.
  Recording& Recorded() const { return *recorded_; }
  // Everything a Wine process of the session needs in its environment.
  const e2e::EnvOverrides& Env() const { return env_; }
  // A fresh folder for one test's files.
  std::filesystem::path NewFolder(const std::string& name) const;
  // The Wine user's roaming application data folder, where the program keeps
  // its settings when there are none beside it.
  std::filesystem::path RoamingAppData() const;

 private:
  std::string Prepare();
  std::string MakeLocale();
  std::string BootPrefix();

  static inline WineSession* current_ = nullptr;
  std::filesystem::path root_;
  std::unique_ptr<SoundServer> sound_;
  std::unique_ptr<Recording> recorded_;
  std::unique_ptr<e2e::VirtualDisplay> display_;
  e2e::EnvOverrides env_;
  std::string problem_;
  bool tools_missing_ = false;
};

}  // namespace wine
