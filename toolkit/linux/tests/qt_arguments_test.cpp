// What Qt is shown of the command line: X11 unless the user chose a platform.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/linux/qt_arguments.h"

namespace tk::qt {
namespace {

struct ArgumentsCase {
  const char* name;
  const char* platform_variable;
  std::vector<std::string> shown;
};

void PrintTo(const ArgumentsCase& c, std::ostream* os) { *os << c.name; }

class QtArgumentsTest : public testing::TestWithParam<ArgumentsCase> {};

TEST_P(QtArgumentsTest, AreTheProgramAndThePlatformOnly) {
  char program[] = "/usr/bin/orvella";
  QtArguments arguments(program, GetParam().platform_variable);
  std::vector<std::string> shown;
  for (int i = 0; i < arguments.Count(); ++i) shown.emplace_back(arguments.Values()[i]);
  EXPECT_EQ(shown, GetParam().shown);
  EXPECT_EQ(arguments.Values()[arguments.Count()], nullptr);
}

const ArgumentsCase kArguments[] = {
    // A Wayland session leaves the variable unset, and Qt would choose Wayland.
    {"unset", nullptr, {"/usr/bin/orvella", "-platform", "xcb"}},
    {"empty", "", {"/usr/bin/orvella", "-platform", "xcb"}},
    {"wayland_chosen", "wayland", {"/usr/bin/orvella"}},
    {"offscreen_chosen", "offscreen", {"/usr/bin/orvella"}},
    {"xcb_chosen", "xcb", {"/usr/bin/orvella"}},
};

INSTANTIATE_TEST_SUITE_P(Cases, QtArgumentsTest, testing::ValuesIn(kArguments),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(QtArguments, WithoutAProgramNameShowTheProgramsOwn) {
  QtArguments arguments(nullptr, "xcb");
  ASSERT_EQ(arguments.Count(), 1);
  EXPECT_STREQ(arguments.Values()[0], "orvella");
}

}  // namespace
}  // namespace tk::qt
