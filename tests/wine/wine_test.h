// The base of the Wine smoke tests. Each saver a test starts is a copy of
// Orvella.scr in a folder of the test's own, whose name has a blank in it, so
// that Wine puts the program's path in quotes on the command line. Whatever a
// test leaves running is ended before the next one starts. Without the tools
// the tests fail in CI, where they are part of the bargain, and are skipped
// elsewhere.
#pragma once

#include <gtest/gtest.h>

#include <QImage>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/virtual_display.h"
#include "wine_session.h"

namespace wine {

using e2e::milliseconds;

// Wine takes a second or two to start a program, more than a native one.
inline constexpr milliseconds kEndsAtOnce{10000};
inline constexpr milliseconds kEndsOnInput{5000};

class WineTest : public testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  static const e2e::VirtualDisplay& Display() { return WineSession::Current()->Display(); }
  // The running test's full name, for the files it leaves behind.
  static std::string TestName();

  // Starts Orvella.scr with the arguments, beside an Orvella.ini holding `ini`
  // when that is not empty; `env` adds to the session's environment or takes
  // the place of its entries of the same names.
  e2e::Process& StartSaver(const std::vector<std::string>& args, const std::string& ini = "",
                           const e2e::EnvOverrides& env = {});
  // Where the index-th saver of this run of the test writes its standard
  // output and error, Wine's own messages among them.
  static std::string SaverLog(std::size_t index);
  // The folder of the index-th saver's copy, where its settings file lives
  // when the test put one there.
  const std::filesystem::path& SaverFolder(std::size_t index) const { return folders_.at(index); }
  // Where the settings live without a file beside the program; each test
  // starts without it.
  static std::filesystem::path UsersSettingsFolder();

  // Takes screenshots until one is `wanted` or the time is up; returns the
  // last one taken, if any could be.
  std::optional<QImage> ShotWhen(milliseconds timeout,
                                 const std::function<bool(const QImage&)>& wanted);
  std::optional<QImage> Shot();

 private:
  static std::string SaverName(std::size_t index);

  std::vector<std::unique_ptr<e2e::Process>> savers_;
  std::vector<std::filesystem::path> folders_;
  int shots_ = 0;
};

}  // namespace wine
