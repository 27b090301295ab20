// The file's text crosses into the code page and back through iconv; what the
// code page cannot hold is refused, and bad bytes never stop the reading.
#include "toolkit/posix/code_page.h"
#include "toolkit/posix/tests/temp_folder.h"

#include <gtest/gtest.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <optional>
#include <string>

namespace tk::posix {
namespace {

// Code page 932 bytes of the keys, as Windows writes them.
constexpr char kDataModeSjis[] = "\x98\x66\x90\xAF\xC3\xDE\xB0\xC0";  // 惑星ﾃﾞｰﾀ
constexpr char kBgmKindSjis[] = "BGM\x8B\xE6\x95\xAA";                // BGM区分
constexpr char kBgmRepeatSjis[] = "BGM\xD8\xCB\xDF\xB0\xC4";          // BGMﾘﾋﾟｰﾄ
constexpr char kBgmFileSjis[] = "BGM\xCC\xA7\xB2\xD9";                // BGMﾌｧｲﾙ

TEST(CodePage, KeysCrossBothWaysInShiftJisAndUtf8) {
  struct Case {
    const char* charset;
    Text text;
    std::string bytes;
  } cases[] = {
      {"SHIFT_JIS", u"惑星ﾃﾞｰﾀ", kDataModeSjis},
      {"SHIFT_JIS", u"BGM区分", kBgmKindSjis},
      {"SHIFT_JIS", u"BGMﾘﾋﾟｰﾄ", kBgmRepeatSjis},
      {"SHIFT_JIS", u"BGMﾌｧｲﾙ", kBgmFileSjis},
      {"SHIFT_JIS", u"/home/u/曲 1.mp3", "/home/u/\x8B\xC8 1.mp3"},
      {"UTF-8", u"惑星ﾃﾞｰﾀ",
       "\xE6\x83\x91\xE6\x98\x9F\xEF\xBE\x83\xEF\xBE\x9E\xEF\xBD\xB0\xEF\xBE\x80"},
      {"UTF-8", u"BGM区分", "BGM\xE5\x8C\xBA\xE5\x88\x86"},
      {"UTF-8", u"😀", "\xF0\x9F\x98\x80"},
      {"UTF-8", u"", ""},
  };
  for (const auto& c : cases) {
    const CodePage code_page(c.charset);
    EXPECT_EQ(code_page.Encode(c.text), c.bytes) << c.charset;
    EXPECT_EQ(code_page.Decode(c.bytes), c.text) << c.charset;
  }
}

// A stand-in such as "?" would be written as if it were the text.
TEST(CodePage, TextTheCodePageCannotHoldIsRefused) {
  struct Case {
    const char* charset;
    Text text;
  } cases[] = {
      {"SHIFT_JIS", u"한국"},
      {"SHIFT_JIS", u"/home/u/é.mp3"},
      {"SHIFT_JIS", u"😀"},
      {"UTF-8", Text(1, u'\xD800')},  // half of a surrogate pair
      {"UTF-8", u"a" + Text(1, u'\xDC00') + u"b"},
      // iconv counts the characters it replaced by look-alikes.
      {"ASCII//TRANSLIT", u"café"},
      // Written as the bytes of the yen sign and the overline, which they
      // would read back as.
      {"SHIFT_JIS", u"C:\\Music"},
      {"SHIFT_JIS", u"/home/u/~a.mp3"},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(CodePage(c.charset).Encode(c.text), std::nullopt) << c.charset;
  }
}

TEST(CodePage, BadBytesDecodeAsReplacementCharacters) {
  struct Case {
    const char* charset;
    std::string bytes;
    Text text;
    // clang-format off
  } cases[] = {
      {"SHIFT_JIS", "a\x81\x20" "b", u"a\uFFFD b"},  // no second byte takes a space
      {"SHIFT_JIS", "\x80", u"\uFFFD"},
      {"SHIFT_JIS", "ab\x98", u"ab\uFFFD"},         // the first half of 惑 at the end
      {"SHIFT_JIS", std::string("a\0b", 3), Text(u"a\0b", 3)},
      {"UTF-8", "\xFF\xFE" "a", u"\uFFFD\uFFFDa"},
      {"UTF-8", "a\xE3\x81", u"a\uFFFD"},           // two of the three bytes of あ
      {"UTF-8", "\xC0\xAF", u"\uFFFD\uFFFD"},       // an overlong "/"
  };
  // clang-format on
  for (const auto& c : cases) {
    EXPECT_EQ(CodePage(c.charset).Decode(c.bytes), c.text) << c.charset;
  }
}

TEST(CodePage, LeadBytesComeFromTheCharacterSet) {
  const CodePage sjis("SHIFT_JIS");
  EXPECT_TRUE(sjis.Leads()[0x98]);  // 惑
  EXPECT_TRUE(sjis.Leads()[0x81]);
  EXPECT_TRUE(sjis.Leads()[0xE0]);
  EXPECT_FALSE(sjis.Leads()[0xC3]);  // ﾃ, a single byte
  EXPECT_FALSE(sjis.Leads()['f']);
  const CodePage utf8("UTF-8");
  for (int b = 0; b < 0x80; ++b) EXPECT_FALSE(utf8.Leads()[b]) << b;
}

TEST(CodePage, AnUnknownCharacterSetConvertsNothing) {
  const CodePage none("NO-SUCH-CHARACTER-SET");
  EXPECT_EQ(none.Encode(u"a"), std::nullopt);
  EXPECT_EQ(none.Decode("a"), u"");
  EXPECT_FALSE(none.Leads().any());
}

class LocaleCodePage : public ::testing::Test {
 protected:
  ~LocaleCodePage() override { std::setlocale(LC_CTYPE, saved_.c_str()); }
  // False when the system has no such locale.
  bool Use(const char* locale) { return std::setlocale(LC_CTYPE, locale) != nullptr; }

 private:
  std::string saved_ = std::setlocale(LC_CTYPE, nullptr);
};

TEST_F(LocaleCodePage, TheCLocalesAsciiCountsAsUtf8) {
  ASSERT_TRUE(Use("C"));
  EXPECT_EQ(CodePage::OfLocale().Charset(), "UTF-8");
  ASSERT_TRUE(Use("POSIX"));
  EXPECT_EQ(CodePage::OfLocale().Charset(), "UTF-8");
}

TEST_F(LocaleCodePage, AUtf8LocaleGivesUtf8) {
  if (!Use("C.UTF-8")) GTEST_SKIP() << "no C.UTF-8 locale";
  EXPECT_EQ(CodePage::OfLocale().Charset(), "UTF-8");
}

// A Japanese Shift-JIS locale is seldom installed; make one from the system's
// locale sources in a folder of the test's own when they are there.
bool MakeShiftJisLocale(const std::filesystem::path& folder) {
  const std::string command =
      "localedef -i ja_JP -f SHIFT_JIS '" + (folder / "ja_JP.SJIS").string() + "' >/dev/null 2>&1";
  std::system(command.c_str());  // warnings about the character set give exit 1
  return std::filesystem::exists(folder / "ja_JP.SJIS" / "LC_CTYPE");
}

TEST_F(LocaleCodePage, AShiftJisLocaleGivesShiftJis) {
  testing::TempFolder locales;
  if (!Use("ja_JP.SJIS") && MakeShiftJisLocale(locales.Path())) {
    ::setenv("LOCPATH", locales.Path().c_str(), 1);
  }
  const bool usable = Use("ja_JP.SJIS");
  ::unsetenv("LOCPATH");
  if (!usable) GTEST_SKIP() << "no ja_JP.SJIS locale, and none could be made";
  const CodePage code_page = CodePage::OfLocale();
  EXPECT_EQ(code_page.Charset(), "SHIFT_JIS");
  EXPECT_EQ(code_page.Encode(u"BGM区分"), kBgmKindSjis);
}

}  // namespace
}  // namespace tk::posix
