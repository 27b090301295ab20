// Without an X display the program ends before Qt starts: quietly for the
// starts that end at once anyway, with one line and status 1 for the saver
// and the settings dialog, which cannot run without one.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "program.h"

namespace e2e {
namespace {

struct NoDisplayCase {
  const char* name;
  std::vector<std::string> args;
  int status;
  const char* needs;  // what the line on standard error names, or nullptr for none
};

struct Environment {
  const char* name;
  EnvOverrides env;
  const char* display;  // as the line quotes it, or nullptr when unset
};

// A display number no test server takes: the tests' own choose theirs.
const Environment kEnvironments[] = {
    {"unset", {"DISPLAY", "QT_QPA_PLATFORM"}, nullptr},
    {"no_server", {"DISPLAY=:59999", "QT_QPA_PLATFORM=xcb"}, ":59999"},
};

const NoDisplayCase kCases[] = {
    {"saver", {"/s"}, 1, "the saver"},
    {"empty", {}, 1, "the saver"},
    {"dialog", {"/c"}, 1, "the settings dialog"},
    {"preview", {"/p", "1234"}, 0, nullptr},
    {"unknown_switch", {"/x"}, 0, nullptr},
};

void PrintTo(const NoDisplayCase& c, std::ostream* os) { *os << c.name; }
void PrintTo(const Environment& e, std::ostream* os) { *os << e.name; }

std::string Expected(const NoDisplayCase& c, const Environment& e) {
  if (c.needs == nullptr) return "";
  const std::string what = e.display == nullptr
                               ? "cannot open an X display, DISPLAY is not set"
                               : std::string("cannot open the X display \"") + e.display + "\"";
  return "orvella: " + what + "; " + c.needs + " needs one\n";
}

class WithoutADisplay : public testing::TestWithParam<std::tuple<NoDisplayCase, Environment>> {};

TEST_P(WithoutADisplay, EndsAtOnceWithItsStatusAndLine) {
  const auto& [c, e] = GetParam();
  const std::string name = testing::UnitTest::GetInstance()->current_test_info()->name();
  const std::string log = OutputPath("WithoutADisplay." + name + ".log");
  std::filesystem::remove(log);
  std::vector<std::string> argv{ORVELLA_PROGRAM};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  Process program(argv, e.env, log);
  ASSERT_TRUE(program.Started());
  EXPECT_EQ(program.WaitFor(kEndsAtOnce), c.status);
  std::ostringstream output;
  output << std::ifstream(log).rdbuf();
  EXPECT_EQ(output.str(), Expected(c, e));
}

INSTANTIATE_TEST_SUITE_P(Tails, WithoutADisplay,
                         testing::Combine(testing::ValuesIn(kCases),
                                          testing::ValuesIn(kEnvironments)),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + "_" +
                                  std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace e2e
