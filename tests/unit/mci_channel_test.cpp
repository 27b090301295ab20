// The MCI command channel: what it sends, the reply or error text it hands
// back, and the "Error:" form of every failure.
#include <gtest/gtest.h>

#include "tests/unit/music_fixture.h"

namespace {

using orvella::ContainsErr;
using orvella::testing::MusicFixture;
using orvella::testing::Utf8;
using tk::test::MciAnswer;
using Lines = std::vector<std::string>;

TEST(MciChannel, AnEmptyCommandIsRefusedBeforeAnythingIsSent) {
  MusicFixture f;
  std::u16string reply = u"left over";
  EXPECT_EQ(f.bgm.MciSend(u"", reply), -1);
  EXPECT_EQ(reply, u"コマンド文字列が指定されていません");
  EXPECT_EQ(f.bgm.MciQuery(u""), u"Error:-1");
  EXPECT_TRUE(f.Calls().empty());
}

struct Outcome {
  const char* name;
  MciAnswer answer;
  bool has_error_text;
  std::u16string reply;  // MciSend's
  std::u16string query;  // MciQuery's
  Lines calls;
};

void PrintTo(const Outcome& c, std::ostream* out) { *out << c.name; }

class MciChannelOutcome : public testing::TestWithParam<Outcome> {};

TEST_P(MciChannelOutcome, ReplyCodeAndQueryText) {
  const Outcome& c = GetParam();
  MusicFixture f;
  f.media.Answer(u"status cdaudio current track", c.answer);
  if (c.has_error_text) f.media.ErrorText(c.answer.code, u"指定されたデバイスは開かれていません");
  std::u16string reply;
  EXPECT_EQ(f.bgm.MciSend(u"status cdaudio current track", reply), c.answer.code);
  EXPECT_EQ(reply, c.reply);
  EXPECT_EQ(f.Calls(), c.calls);
  EXPECT_EQ(f.bgm.MciQuery(u"status cdaudio current track"), c.query);
}

const Lines kSentAlone = {"status cdaudio current track [512]"};
const Lines kSentAndExplained = {"status cdaudio current track [512]", "error text of 263 [256]"};

INSTANTIATE_TEST_SUITE_P(
    Answers, MciChannelOutcome,
    // clang-format off
    testing::Values(
        // Exactly the device's answer: one character, nothing around it.
        Outcome{"Track3", {0, u"3"}, false, u"3", u"3", kSentAlone},
        Outcome{"EmptyReply", {0, u""}, false, u"", u"", kSentAlone},
        Outcome{"JapaneseReply", {0, u"再生中"}, false, u"再生中", u"再生中", kSentAlone},
        Outcome{"RejectedWithText", {263, u"ignored"}, true, u"指定されたデバイスは開かれていません",
                u"Error:263", kSentAndExplained},
        Outcome{"RejectedWithoutText", {263, u""}, false, u"Error (文字列が取れません)", u"Error:263",
                kSentAndExplained}),
    // clang-format on
    orvella::testing::ByName());

TEST(MciChannel, EveryFailureTextContainsErrOnceUpperCased) {
  MusicFixture f;
  f.media.Answer(u"status cdaudio mode", {277, u""});
  f.media.ErrorText(277, u"no such device");
  for (const std::u16string command : {u"", u"status cdaudio mode"}) {
    const std::u16string text = f.bgm.MciQuery(command);
    EXPECT_TRUE(ContainsErr(text)) << Utf8(text);
  }
}

TEST(MciChannel, AShorterReplyComesBackWithoutTheEarlierTail) {
  MusicFixture f;
  f.media.Answer(u"status cdaudio mode", {0, u"not ready"});
  EXPECT_EQ(f.bgm.MciQuery(u"status cdaudio mode"), u"not ready");
  f.media.Answer(u"status cdaudio mode", {0, u"open"});
  EXPECT_EQ(f.bgm.MciQuery(u"status cdaudio mode"), u"open");

  f.media.Answer(u"play cdaudio", {282, u""});
  f.media.ErrorText(282, u"the device is not ready to play");
  std::u16string reply;
  f.bgm.MciSend(u"play cdaudio", reply);
  f.media.ErrorText(282, u"busy");
  f.bgm.MciSend(u"play cdaudio", reply);
  EXPECT_EQ(reply, u"busy");
}

// The buffer of a failed call holds what the last success left; the failure
// path must not hand that on.
TEST(MciChannel, AFailureNeverPassesOnTheLastReply) {
  MusicFixture f;
  f.media.Answer(u"status cdaudio number of tracks", {0, u"12"});
  EXPECT_EQ(f.bgm.MciQuery(u"status cdaudio number of tracks"), u"12");
  f.media.Answer(u"status cdaudio number of tracks", {256, u""});
  std::u16string reply;
  EXPECT_EQ(f.bgm.MciSend(u"status cdaudio number of tracks", reply), 256);
  EXPECT_EQ(reply, u"Error (文字列が取れません)");
}

}  // namespace
