// The texts of the MCI channel: replies read as numbers, numbers written into
// commands, and the failure mark.
#include <gtest/gtest.h>

#include <optional>

#include "music/mci_text.h"
#include "tests/unit/music_fixture.h"

namespace {

using orvella::testing::Utf8;

TEST(MciText, RepliesReadAsNumbers) {
  struct Case {
    std::u16string reply;
    std::optional<double> number;
    // clang-format off
  } cases[] = {
      {u"3", 3},     {u"03", 3},     {u"12", 12},     {u" 7 ", 7},    {u"+4", 4},
      {u"-2", -2},   {u"2.5", 2.5},  {u".5", 0.5},    {u"5.", 5},     {u"0", 0},
      {u"", {}},     {u"  ", {}},    {u"abc", {}},    {u"3a", {}},    {u"1 2", {}},
      {u"--3", {}},  {u"+", {}},     {u".", {}},      {u"1.2.3", {}}, {u"Error:263", {}},
      {u"３", {}},  // a full-width digit
      {u"1" + std::u16string(400, u'0'), {}},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(orvella::ReadNumber(c.reply), c.number) << Utf8(c.reply);
}

TEST(MciText, DecimalHasNoBlankAndNoLeadingZeros) {
  EXPECT_EQ(orvella::Decimal(0), u"0");
  EXPECT_EQ(orvella::Decimal(12), u"12");
  EXPECT_EQ(orvella::Decimal(-1), u"-1");
  EXPECT_EQ(orvella::Decimal(-32768), u"-32768");
  EXPECT_EQ(orvella::Decimal(263), u"263");
}

TEST(MciText, ErrInAnyCase) {
  struct Case {
    std::u16string text;
    bool err;
    // clang-format off
  } cases[] = {
      {u"Error:-1", true}, {u"error", true},  {u"tERRible", true}, {u"eRr", true},
      {u"ER R", false},    {u"", false},      {u"3", false},       {u"ＥＲＲ", false},
  };
  // clang-format on
  for (const Case& c : cases) EXPECT_EQ(orvella::ContainsErr(c.text), c.err) << Utf8(c.text);
}

TEST(MciText, AFixedTextStartsFullOfNulsAndItsReplyEndsAtTheFirst) {
  const std::u16string fresh = orvella::FixedText(30);
  EXPECT_EQ(fresh, std::u16string(30, u'\0'));
  EXPECT_EQ(orvella::BeforeNul(fresh), u"");
  EXPECT_EQ(orvella::BeforeNul(std::u16string(u"open\0ed\0\0", 9)), u"open");
  EXPECT_EQ(orvella::BeforeNul(u"no nul at all"), u"no nul at all");
}

}  // namespace
