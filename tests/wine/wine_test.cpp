#include "wine_test.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "program.h"

namespace wine {
namespace {

namespace fs = std::filesystem;

constexpr milliseconds kWindowsGone{10000};
constexpr milliseconds kShotInterval{250};

bool InCi() {
  const char* ci = std::getenv("CI");
  return ci != nullptr && std::strcmp(ci, "true") == 0;
}

bool NoSaverWindowWithin(milliseconds timeout) {
  return e2e::WaitUntil(
      timeout, [] { return e2e::SaverWindows(WineSession::Current()->Display()).empty(); },
      milliseconds(100));
}

e2e::EnvOverrides WithChanges(e2e::EnvOverrides env, const e2e::EnvOverrides& changes) {
  for (const std::string& change : changes) {
    const std::string name = change.substr(0, change.find('=') + 1);
    std::erase_if(env, [&name](const std::string& entry) { return entry.starts_with(name); });
    env.push_back(change);
  }
  return env;
}

}  // namespace

void WineTest::SetUp() {
  const WineSession* session = WineSession::Current();
  ASSERT_NE(session, nullptr);
  if (!session->Problem().empty()) {
    if (session->ToolsMissing() && !InCi()) {
      GTEST_SKIP() << session->Problem()
                   << " (bash scripts/deps.sh test; bash scripts/deps.sh windows)";
    }
    FAIL() << "no Wine session: " << session->Problem();
  }
  fs::remove_all(UsersSettingsFolder());
  // The pointer rests in the middle of the screen, where every saver's window
  // appears under it: without a window manager the keyboard follows it there.
  ASSERT_TRUE(e2e::Xdotool(Display(), {"mousemove", "512", "384"}));
}

// A saver that is still running is killed; it must take its window with it,
// or the next test's saver would find it and end at once.
void WineTest::TearDown() {
  if (!WineSession::Current()->Problem().empty()) return;
  savers_.clear();
  if (NoSaverWindowWithin(kWindowsGone)) return;
  ADD_FAILURE() << "a saver window outlived its process; ending all of Wine";
  e2e::RunTool({"wineserver", "-k"}, WineSession::Current()->Env(), kWindowsGone);
}

fs::path WineTest::UsersSettingsFolder() {
  return WineSession::Current()->RoamingAppData() / "Orvella";
}

std::string WineTest::TestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

e2e::Process& WineTest::StartSaver(const std::vector<std::string>& args, const std::string& ini,
                                   const e2e::EnvOverrides& env) {
  const std::string name = SaverName(savers_.size());
  const fs::path folder = WineSession::Current()->NewFolder(name + " saver");
  folders_.push_back(folder);
  const fs::path program = folder / "Orvella.scr";
  fs::copy_file(ORVELLA_PROGRAM, program);
  if (!ini.empty()) std::ofstream(folder / "Orvella.ini", std::ios::binary) << ini;
  std::vector<std::string> argv{"wine", program.string()};
  argv.insert(argv.end(), args.begin(), args.end());
  // The log is this run's alone: a process appends to it.
  const std::string log = SaverLog(savers_.size());
  fs::remove(log);
  savers_.push_back(
      std::make_unique<e2e::Process>(argv, WithChanges(WineSession::Current()->Env(), env), log));
  return *savers_.back();
}

std::string WineTest::SaverName(std::size_t index) {
  return TestName() + "." + std::to_string(index);
}

std::string WineTest::SaverLog(std::size_t index) {
  return e2e::OutputPath(SaverName(index) + ".log");
}

std::optional<QImage> WineTest::ShotWhen(milliseconds timeout,
                                         const std::function<bool(const QImage&)>& wanted) {
  std::optional<QImage> shot;
  e2e::WaitUntil(
      timeout,
      [&] {
        if (std::optional<QImage> next = Shot()) shot = std::move(next);
        return shot && wanted(*shot);
      },
      kShotInterval);
  return shot;
}

std::optional<QImage> WineTest::Shot() {
  return e2e::Screenshot(Display(), TestName() + "." + std::to_string(shots_++));
}

}  // namespace wine
