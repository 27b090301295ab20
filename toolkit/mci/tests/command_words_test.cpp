// How a command string falls into words, and keywords are taken from them.
#include "toolkit/mci/command_words.h"

#include <gtest/gtest.h>

#include "toolkit/mci/mci_codes.h"

namespace tk::mci {
namespace {

struct SplitCase {
  const char* name;
  Text command;
  std::int32_t code;
  std::vector<Text> words;
};

// The case prints as its name in the test's description.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

class SplitCommandTest : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCommandTest, GivesTheWords) {
  const SplitResult result = SplitCommand(GetParam().command);
  EXPECT_EQ(result.code, GetParam().code);
  EXPECT_EQ(result.words, GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(
    Commands, SplitCommandTest,
    ::testing::Values(
        SplitCase{"Blanks", u"  status\tcdaudio  mode ", kOk, {u"status", u"cdaudio", u"mode"}},
        SplitCase{"QuotedPathWithBlanks",
                  u"open \"/m/My Music/a b.mp3\" type MPEGVideo Alias MP3Play",
                  kOk,
                  {u"open", u"/m/My Music/a b.mp3", u"type", u"MPEGVideo", u"Alias", u"MP3Play"}},
        SplitCase{"JapanesePath", u"open \"/曲/星.mp3\"", kOk, {u"open", u"/曲/星.mp3"}},
        SplitCase{"EmptyQuotes", u"open \"\" type x", kOk, {u"open", u"", u"type", u"x"}},
        SplitCase{"UnclosedQuote", u"open \"/m/a b.mp3 type MPEGVideo", kErrNoClosingQuote, {}},
        SplitCase{"Empty", u"", kOk, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WordsTest, TakesAKeywordOfSeveralWordsInAnyCaseOnlyWhole) {
  Words words({u"Number", u"OF", u"tracks", u"now"});
  EXPECT_FALSE(words.Take(u"number of tracks now please"));
  EXPECT_FALSE(words.Take(u"number track"));
  EXPECT_TRUE(words.Take(u"number of tracks"));
  EXPECT_EQ(words.TakeValue(), Text(u"now"));
  EXPECT_TRUE(words.Empty());
  EXPECT_EQ(words.TakeValue(), std::nullopt);
}

TEST(ReadNumberTest, ReadsPlainDecimalDigitsOnly) {
  EXPECT_EQ(ReadNumber(u"0"), 0);
  EXPECT_EQ(ReadNumber(u"03"), 3);
  EXPECT_EQ(ReadNumber(u"255"), 255);
  for (const char16_t* bad : {u"", u"-1", u"+1", u"3 ", u"1.5", u"Error:282", u"1234567890"}) {
    EXPECT_EQ(ReadNumber(bad), std::nullopt)
        << std::string(bad, bad + std::char_traits<char16_t>::length(bad));
  }
}

}  // namespace
}  // namespace tk::mci
