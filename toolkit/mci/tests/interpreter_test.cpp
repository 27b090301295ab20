// The interpreter's commands and replies on a CD image, its reply buffers
// and its error texts.
#include <gtest/gtest.h>

#include <set>

#include "mci_fixture.h"
#include "toolkit/mci/error_texts.h"

namespace tk::mci::testing {
namespace {

struct Exchange {
  const char* command;
  std::int32_t code;
  const char* reply;  // on success
};

// One run through the commands in order, each against the state the ones
// before it left.
constexpr Exchange kConversation[] = {
    {"", kErrMissingCommandString, ""},
    {"   ", kErrMissingCommandString, ""},
    {"fly cdaudio", kErrUnrecognizedCommand, ""},
    {"status", kErrMissingDeviceName, ""},
    {"status cdaudio mode", kErrInvalidDeviceName, ""},
    {"open \"cdaudio", kErrNoClosingQuote, ""},
    {"open cdaudio", kOk, "1"},
    {"OPEN CDAUDIO", kErrDeviceOpen, ""},
    {"open cdaudio shareable", kErrUnrecognizedKeyword, ""},
    {"status cdaudio mode", kOk, "stopped"},
    {"status cdaudio number of tracks", kOk, "3"},
    {"Status CDAudio Current Track", kOk, "1"},
    // Until told otherwise the device speaks msf.
    {"status cdaudio position track 2", kOk, "00:03:00"},
    {"status cdaudio position", kOk, "00:02:00"},
    {"set cdaudio time format frames", kErrBadTimeFormat, ""},
    {"set cdaudio time format", kErrMissingParameter, ""},
    {"set cdaudio speed 2", kErrUnrecognizedKeyword, ""},
    {"set cdaudio", kErrMissingParameter, ""},
    {"set cdaudio time format tmsf", kOk, ""},
    {"status cdaudio position track 1", kOk, "01:00:00:00"},
    {"status cdaudio position track 3", kOk, "03:00:00:00"},
    {"status cdaudio position track 03", kOk, "03:00:00:00"},
    {"status cdaudio position track 4", kErrOutOfRange, ""},
    {"status cdaudio position track 0", kErrOutOfRange, ""},
    {"status cdaudio position track x", kErrBadInteger, ""},
    {"status cdaudio position track", kErrMissingParameter, ""},
    {"status cdaudio position", kOk, "01:00:00:00"},
    {"status cdaudio", kErrMissingParameter, ""},
    {"status cdaudio volume", kErrUnrecognizedKeyword, ""},
    {"status cdaudio mode now", kErrUnrecognizedKeyword, ""},
    {"play cdaudio from Error:282", kErrBadInteger, ""},
    {"play cdaudio from 9", kErrOutOfRange, ""},
    {"play cdaudio from 1:0:1:1", kErrOutOfRange, ""},
    {"play cdaudio from 3 to 2", kErrOutOfRange, ""},
    {"play cdaudio from", kErrMissingParameter, ""},
    {"play cdaudio backwards", kErrUnrecognizedKeyword, ""},
    {"status cdaudio mode", kOk, "stopped"},
    {"stop cdaudio", kOk, ""},
    {"close cdaudio now", kErrUnrecognizedKeyword, ""},
    {"close cdaudio", kOk, ""},
    {"close cdaudio", kErrInvalidDeviceName, ""},
    {"status cdaudio current track", kErrInvalidDeviceName, ""},
    {"open cdaudio alias disc", kOk, "2"},
    {"status DISC number of tracks", kOk, "3"},
    {"status cdaudio number of tracks", kErrInvalidDeviceName, ""},
    {"open \"/no/such file.mp3\" type MPEGVideo Alias MP3Play", kErrFileNotFound, ""},
    {"status MP3Play mode", kErrInvalidDeviceName, ""},
    {"open x type", kErrMissingStringArgument, ""},
    {"open x type waveaudio", kErrInvalidDeviceName, ""},
    {"open x", kErrInvalidDeviceName, ""},
};

TEST_F(CdImageTest, AnswersEachCommandWithMcisCodeAndReply) {
  for (const Exchange& exchange : kConversation) {
    const Answer answer = Send(exchange.command);
    EXPECT_EQ(answer.code, exchange.code) << exchange.command;
    if (exchange.code == kOk) {
      EXPECT_EQ(answer.reply, exchange.reply) << exchange.command;
    }
  }
}

TEST_F(CdImageTest, ReplyGoesToTheBufferFrontWithItsNulAndLeavesTheRest) {
  ASSERT_EQ(Send("open cdaudio").code, kOk);
  ASSERT_EQ(Send("set cdaudio time format tmsf").code, kOk);
  Text buffer(20, u'#');
  ASSERT_EQ(Mci().SendString(u"status cdaudio position track 2", &buffer, 12), kOk);
  EXPECT_EQ(buffer, Text(u"02:00:00:00\0########", 20));
  ASSERT_EQ(Mci().SendString(u"status cdaudio current track", &buffer, 12), kOk);
  EXPECT_EQ(buffer, Text(u"1\0:00:00:00\0########", 20));
  // A reply with no text still ends at the front.
  ASSERT_EQ(Mci().SendString(u"stop cdaudio", &buffer, 12), kOk);
  EXPECT_EQ(buffer, Text(u"\0\0:00:00:00\0########", 20));
}

TEST_F(CdImageTest, ReplyThatDoesNotFitFailsAndLeavesTheBuffer) {
  ASSERT_EQ(Send("open cdaudio").code, kOk);
  Text buffer(20, u'#');
  // "00:03:00" and its NUL need nine characters.
  EXPECT_EQ(Mci().SendString(u"status cdaudio position track 2", &buffer, 8), kErrParamOverflow);
  EXPECT_EQ(buffer, Text(20, u'#'));
  EXPECT_EQ(Mci().SendString(u"status cdaudio position track 2", &buffer, 9), kOk);
  EXPECT_EQ(buffer.substr(0, 9), Text(u"00:03:00\0", 9));
}

TEST_F(CdImageTest, CommandWithoutBufferStillRuns) {
  EXPECT_EQ(Mci().SendString(u"open cdaudio", nullptr, 0), kOk);
  EXPECT_EQ(Mci().SendString(u"set cdaudio time format tmsf", nullptr, 0), kOk);
  EXPECT_EQ(Send("status cdaudio position track 1").reply, "01:00:00:00");
}

TEST_F(MciTest, DriveThatCannotBeOpenedIsNotInstalledAndItsQueriesFail) {
  setenv("ORVELLA_CD_DEVICE", folder_.File("no such disc.cue").c_str(), 1);
  EXPECT_EQ(Send("open cdaudio").code, kErrDeviceNotInstalled);
  EXPECT_EQ(Send("set cdaudio time format tmsf").code, kErrInvalidDeviceName);
  EXPECT_EQ(Send("status cdaudio current track").code, kErrInvalidDeviceName);
  EXPECT_EQ(Send("status cdaudio number of tracks").code, kErrInvalidDeviceName);
  EXPECT_EQ(Send("stop cdaudio").code, kErrInvalidDeviceName);
}

constexpr std::int32_t kCodesWithTexts[] = {
    kOk,
    kErrUnrecognizedKeyword,
    kErrUnrecognizedCommand,
    kErrInvalidDeviceName,
    kErrDeviceOpen,
    kErrMissingCommandString,
    kErrParamOverflow,
    kErrMissingStringArgument,
    kErrBadInteger,
    kErrMissingParameter,
    kErrFileNotFound,
    kErrDeviceNotReady,
    kErrOutOfRange,
    kErrMissingDeviceName,
    kErrBadTimeFormat,
    kErrNoClosingQuote,
    kErrInvalidFile,
    kErrDeviceNotInstalled,
    kErrWaveOutputsUnsuitable,
    kErrFileRead,
};

TEST(ErrorTextTest, EveryCodeHasItsOwnJapaneseText) {
  std::set<Text> seen;
  for (std::int32_t code : kCodesWithTexts) {
    const std::optional<Text> text = ErrorText(code);
    ASSERT_TRUE(text.has_value()) << code;
    EXPECT_TRUE(seen.insert(*text).second) << code;
    // Ends as a Japanese sentence does.
    EXPECT_EQ(text->back(), u'。') << code;
  }
  EXPECT_EQ(ErrorText(kErrFileNotFound),
            Text(u"指定されたファイルが見つかりません。パスとファイル名を確認してください。"));
  EXPECT_EQ(ErrorText(kErrInvalidDeviceName),
            Text(u"指定されたデバイスは開かれていないか、MCI で認識できません。"));
  EXPECT_EQ(ErrorText(257), std::nullopt);
  EXPECT_EQ(ErrorText(-1), std::nullopt);
}

TEST_F(MciTest, ErrorStringFillsTheBufferFrontCutToItsSize) {
  Text buffer(256, u'#');
  ASSERT_TRUE(Mci().GetErrorString(kErrDeviceNotReady, buffer, 256));
  EXPECT_EQ(buffer.substr(0, buffer.find(u'\0')), Text(u"デバイスの準備ができていません。"));
  EXPECT_EQ(buffer.substr(17), Text(256 - 17, u'#'));
  ASSERT_TRUE(Mci().GetErrorString(kErrDeviceNotReady, buffer, 4));
  EXPECT_EQ(buffer.substr(0, 4), Text(u"デバイ\0", 4));
  Text untouched(8, u'#');
  EXPECT_FALSE(Mci().GetErrorString(12345, untouched, 8));
  EXPECT_EQ(untouched, Text(8, u'#'));
}

}  // namespace
}  // namespace tk::mci::testing
