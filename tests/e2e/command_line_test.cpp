// Switches the saver does not know end the program before any window shows.
#include "display_test.h"
#include "program.h"

namespace e2e {
namespace {

struct UnknownSwitchCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const UnknownSwitchCase& c, std::ostream* os) { *os << c.name; }

class UnknownSwitch : public DisplayTest, public testing::WithParamInterface<UnknownSwitchCase> {};

TEST_P(UnknownSwitch, EndsAtOnceWithoutAWindow) {
  const auto saver = StartProgram(Display(), GetParam().args, TestName());
  ASSERT_TRUE(saver->Started());
  EXPECT_EQ(saver->WaitFor(kEndsAtOnce), 0);
  EXPECT_TRUE(SaverWindows(Display()).empty());
}

// "s" alone has no second character to be the switch. An empty argument, or
// one holding a blank, comes in quotes as on Windows, whose quote is then the
// first or the second character.
INSTANTIATE_TEST_SUITE_P(Switches, UnknownSwitch,
                         testing::Values(UnknownSwitchCase{"x", {"/x"}},
                                         UnknownSwitchCase{"a_with_number", {"/a", "1234"}},
                                         UnknownSwitchCase{"one_character", {"s"}},
                                         UnknownSwitchCase{"empty_argument", {""}},
                                         UnknownSwitchCase{"blank_holding", {"/s 1"}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
