#include "toolkit/win32/command_tail.h"

#include <gtest/gtest.h>

#include <string>

namespace tk::win32 {
namespace {

struct TailCase {
  const char* name;
  Text command_line;
  Text tail;
};

void PrintTo(const TailCase& c, std::ostream* os) { *os << c.name; }

class CommandTailOf : public testing::TestWithParam<TailCase> {};

TEST_P(CommandTailOf, IsWhatFollowsTheProgramPathAndItsBlanks) {
  EXPECT_EQ(CommandTail(GetParam().command_line), GetParam().tail);
}

INSTANTIATE_TEST_SUITE_P(
    CommandLines, CommandTailOf,
    testing::Values(
        // How the screen-saver settings start it, and how Explorer does.
        TailCase{"quoted_path", uR"("C:\Windows\System32\Orvella.scr" /s)", u"/s"},
        TailCase{"quoted_path_with_blanks", uR"("C:\Program Files\Orvella\Orvella.scr" /p 1234)",
                 u"/p 1234"},
        TailCase{"short_path", uR"(C:\WINDOWS\System32\ORVELL~1.SCR /c:3210)", u"/c:3210"},
        // The switch may follow the closing quote at once.
        TailCase{"quote_then_switch", uR"("C:\a b\Orvella.scr"/s)", u"/s"},
        TailCase{"many_blanks_and_a_tab", u"Orvella.scr  \t /s", u"/s"},
        // Blanks inside and after the arguments are the tail's own.
        TailCase{"inner_and_trailing_blanks", u"Orvella.scr /a  1234 ", u"/a  1234 "},
        TailCase{"no_arguments", uR"("C:\Orvella.scr")", u""},
        TailCase{"only_blanks_after_the_path", u"Orvella.scr   ", u""},
        TailCase{"unclosed_quote", uR"("C:\a b\Orvella.scr /s)", u""}, TailCase{"empty", u"", u""},
        TailCase{"japanese_folder", uR"("D:\スクリーンセーバー\Orvella.scr" /S)", u"/S"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tk::win32
