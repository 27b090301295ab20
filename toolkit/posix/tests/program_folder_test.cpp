// The program's folder reaches the profile as the file system names it: its
// bytes go through the path decoding and come back the same, whether or not
// they are text of the code page.
#include "toolkit/posix/program_folder.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <string>

namespace tk::posix {
namespace {

struct PathCase {
  const char* name;
  const char* charset;
  std::string bytes;
  Text text;  // what the bytes decode to
};

// The case prints as its name in the test's description.
void PrintTo(const PathCase& c, std::ostream* os) { *os << c.name; }

constexpr char16_t Escaped(unsigned char byte) { return static_cast<char16_t>(0xDC00 + byte); }

class PathRoundTrip : public ::testing::TestWithParam<PathCase> {};

TEST_P(PathRoundTrip, GivesBackTheBytes) {
  const PathCase& c = GetParam();
  const CodePage code_page(c.charset);
  EXPECT_EQ(code_page.DecodePath(c.bytes), c.text);
  EXPECT_EQ(code_page.EncodePath(code_page.DecodePath(c.bytes)), c.bytes);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, PathRoundTrip,
    // clang-format off
    ::testing::Values(
        PathCase{"utf8_in_utf8", "UTF-8", "/opt/\xE8\xA8\xAD\xE5\xAE\x9A", u"/opt/設定"},
        PathCase{"shift_jis_in_shift_jis", "SHIFT_JIS", "/opt/\x90\xDD\x92\xE8", u"/opt/設定"},
        // DD 92 happens to be a UTF-8 character.
        PathCase{"shift_jis_in_utf8", "UTF-8", "/opt/\x90\xDD\x92\xE8",
                 Text(u"/opt/") + Escaped(0x90) + u"\u0752" + Escaped(0xE8)},
        // Other characters in Shift-JIS, and a lead byte without its second one.
        PathCase{"utf8_in_shift_jis", "SHIFT_JIS", "/opt/\xE8\xA8\xAD\xE5\xAE\x9A",
                 Text(u"/opt/\u96AA\uFF6D\u87B3") + Escaped(0x9A)},
        PathCase{"invalid_utf8", "UTF-8", "/opt/a\xFF\xC0\xAF" "b",
                 Text(u"/opt/a") + Escaped(0xFF) + Escaped(0xC0) + Escaped(0xAF) + u"b"},
        PathCase{"utf8_of_a_surrogate", "UTF-8", "/\xED\xB2\x80",
                 Text(u"/") + Escaped(0xED) + Escaped(0xB2) + Escaped(0x80)},
        PathCase{"a_lead_byte_at_the_end", "SHIFT_JIS", "/opt/\x90",
                 Text(u"/opt/") + Escaped(0x90)},
        // 0x5C is the yen sign in glibc's Shift-JIS, and encodes back to 0x5C.
        PathCase{"yen_sign", "SHIFT_JIS", "/opt/a\x5C" "b", u"/opt/a\u00A5b"},
        // ED 40 and FA 5C are both U+7E8A in code page 932, which gives back FA 5C.
        PathCase{"one_of_two_forms_of_a_character", "CP932", "/\xED\x40\xFA\x5C",
                 Text(u"/") + Escaped(0xED) + u"@\u7E8A"}),
    // clang-format on
    [](const ::testing::TestParamInfo<PathCase>& info) { return std::string(info.param.name); });

// A well-formed surrogate pair is a character, even when its low half is in
// the range that holds bytes.
TEST(EncodePath, APairWithALowHalfInTheByteRangeIsACharacter) {
  EXPECT_EQ(CodePage("UTF-8").EncodePath(u"/\U0001F080"), "/\xF0\x9F\x82\x80");
  EXPECT_EQ(CodePage("SHIFT_JIS").EncodePath(u"/\U0001F080"), std::nullopt);
  EXPECT_EQ(CodePage("SHIFT_JIS").EncodePath(u"/한"), std::nullopt);
}

TEST(FolderOfProgram, IsThePathUpToTheFileName) {
  const CodePage utf8("UTF-8");
  EXPECT_EQ(FolderOfProgram("/opt/orvella/orvella", utf8), u"/opt/orvella");
  EXPECT_EQ(FolderOfProgram("/orvella", utf8), u"/");
  EXPECT_EQ(FolderOfProgram("orvella", utf8), u"");
  EXPECT_EQ(FolderOfProgram("", utf8), u"");
}

TEST(ProgramFolder, IsTheFolderOfTheRunningFile) {
  char exe[PATH_MAX];
  const ssize_t length = ::readlink("/proc/self/exe", exe, sizeof exe);
  ASSERT_GT(length, 0);
  const std::string path(exe, static_cast<std::size_t>(length));
  const CodePage utf8("UTF-8");
  EXPECT_EQ(utf8.EncodePath(ProgramFolder(utf8)), path.substr(0, path.rfind('/')));
}

}  // namespace
}  // namespace tk::posix
