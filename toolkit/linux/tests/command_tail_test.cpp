/*
 * Checks CommandTail against a table of argument lists and the exact text each must give. The
 * cases cover joining, quoting, escaping and decoding; a separate test covers an empty argument
 * vector.
 */
#include "toolkit/linux/command_tail.h"

#include <gtest/gtest.h>

#include <vector>

namespace tk::qt {
namespace {

struct TailCase {
  const char* name;
  std::vector<const char*> args;  // after the program's own path
  Text tail;
};

// GoogleTest finds this by argument type and prints the row's name in place of the raw bytes of
// the struct.
void PrintTo(const TailCase& c, std::ostream* os) { *os << c.name; }

class CommandTailTest : public ::testing::TestWithParam<TailCase> {};

TEST_P(CommandTailTest, RebuildsTheTailWindowsWouldHaveGiven) {
  // CommandTail starts at index 1, so this path must not show up in any tail.
  std::vector<const char*> argv{"/opt/orvella/orvella"};
  argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
  EXPECT_EQ(CommandTail(static_cast<int>(argv.size()), argv.data()), GetParam().tail);
}

// Two backslashes before a quote become five: the two copied, then 2 + 1 more as the quote is met.
const TailCase kCases[] = {
    {"none", {}, u""},
    {"saver", {"/s"}, u"/s"},
    {"preview", {"/p", "4194310"}, u"/p 4194310"},
    {"qt_switch", {"-style", "fusion"}, u"-style fusion"},
    {"empty", {""}, u"\"\""},
    {"empty_between", {"/c", "", "x"}, u"/c \"\" x"},
    {"blank", {"/p 1234"}, u"\"/p 1234\""},
    {"tab", {"a\tb"}, u"\"a\tb\""},
    {"blank_only", {" "}, u"\" \""},
    {"quote", {"a\"b"}, u"a\\\"b"},
    {"backslashes_before_a_quote", {"a\\\\\"b"}, u"a\\\\\\\\\\\"b"},
    {"backslashes_alone", {"C:\\dir\\", "\\\\server"}, u"C:\\dir\\ \\\\server"},
    {"backslash_before_the_closing_quote", {"C:\\My dir\\"}, u"\"C:\\My dir\\\\\""},
    {"quote_and_blank", {"say \"hi\""}, u"\"say \\\"hi\\\"\""},
    {"japanese", {"\xE8\xA8\xAD\xE5\xAE\x9A"}, u"設定"},
    {"japanese_blank", {"\xE8\xA8\xAD\xE5\xAE\x9A 1"}, u"\"設定 1\""},
    {"invalid_utf8", {"\xFF/s", "\xE8\xA8"}, u"\uFFFD/s \uFFFD\uFFFD"},
};

INSTANTIATE_TEST_SUITE_P(Arguments, CommandTailTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// With a count of 0 the loop never runs, so the null argv is not read.
TEST(CommandTail, NoArgumentsAtAll) { EXPECT_EQ(CommandTail(0, nullptr), u""); }

}  // namespace
}  // namespace tk::qt
