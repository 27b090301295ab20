// The interpreter's commands and replies on a CD image, its reply buffers
// and its error texts.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <functional>
#include <future>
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
    // A file is opened on the worker: once it has failed, its alias is gone.
    {"open \"/no/such file.mp3\" type MPEGVideo alias MP3Play", kOk, "3"},
    {"status MP3Play mode", kErrInvalidDeviceName, ""},
    {"open \"/no/such file.mp3\" type MPEGVideo alias MP3Play", kOk, "4"},
    {"close MP3Play", kErrInvalidDeviceName, ""},
    {"open x type", kErrMissingStringArgument, ""},
    {"open x type waveaudio", kErrInvalidDeviceName, ""},
    {"open x", kErrInvalidDeviceName, ""},
};

// The device an open command names: its alias, or what it opens.
std::string DeviceOf(const std::string& open) {
  const std::size_t alias = open.find(" alias ");
  if (alias != std::string::npos) return open.substr(alias + 7);
  return open.substr(5, open.find(' ', 5) - 5);
}

TEST_F(CdImageTest, AnswersEachCommandWithMcisCodeAndReply) {
  for (const Exchange& exchange : kConversation) {
    const std::string command = exchange.command;
    const Answer answer = command.starts_with("open ") && exchange.code == kOk
                              ? Open(command, DeviceOf(command))
                              : Send(command);
    EXPECT_EQ(answer.code, exchange.code) << exchange.command;
    if (exchange.code == kOk) {
      EXPECT_EQ(answer.reply, exchange.reply) << exchange.command;
    }
  }
}

TEST_F(CdImageTest, ReplyGoesToTheBufferFrontWithItsNulAndLeavesTheRest) {
  ASSERT_EQ(Open("open cdaudio", "cdaudio").code, kOk);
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
  ASSERT_EQ(Open("open cdaudio", "cdaudio").code, kOk);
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
  ASSERT_TRUE(WaitForMode("cdaudio", "stopped", milliseconds(3000)));
  EXPECT_EQ(Send("status cdaudio position track 1").reply, "01:00:00:00");
}

// An interpreter whose drive opens only once `ready` is, as a drive that
// spins up.
std::unique_ptr<MciInterpreter> SpinningUpUntil(std::shared_future<void> ready) {
  return std::make_unique<MciInterpreter>(
      DeviceOpeners{.cd = [ready](AudioOutput& output, Worker& worker) {
        ready.wait();
        return CdDevice::Open(output, worker);
      }});
}

// An open that takes its time, as a drive spinning up: until it has opened,
// the device answers at once, as not ready, and what it was told meanwhile
// is done, in order, once it has.
TEST_F(CdImageTest, DeviceStillOpeningAnswersNotReadyAndThenDoesWhatItWasTold) {
  std::promise<void> spun_up;
  const std::shared_future<void> ready = spun_up.get_future().share();
  mci_ = SpinningUpUntil(ready);
  EXPECT_EQ(Send("open cdaudio").code, kOk);
  const Exchange kWhileOpening[] = {
      {"status cdaudio mode", kOk, "not ready"},
      {"status cdaudio current track", kOk, "1"},
      {"status cdaudio number of tracks", kOk, "0"},
      {"status cdaudio position track 1", kErrDeviceNotReady, ""},
      {"status cdaudio", kErrMissingParameter, ""},
      {"set cdaudio time format tmsf", kOk, ""},
      {"play cdaudio from 2", kOk, ""},
  };
  for (const Exchange& exchange : kWhileOpening) {
    const Answer answer = Send(exchange.command);
    EXPECT_EQ(answer.code, exchange.code) << exchange.command;
    if (exchange.code == kOk) {
      EXPECT_EQ(answer.reply, exchange.reply) << exchange.command;
    }
  }
  spun_up.set_value();
  ASSERT_TRUE(WaitForMode("cdaudio", "playing", milliseconds(2000)));
  Wait(milliseconds(400));
  EXPECT_EQ(Send("status cdaudio current track").reply, "2");
  EXPECT_EQ(Send("status cdaudio position").reply.substr(0, 3), "02:");
  ExpectTone(LastHeard(0.2), 660);
}

// A close while the drive still spins up is answered at once as well: the
// saver that ends then does not wait for the drive.
TEST_F(CdImageTest, DeviceClosedWhileStillOpeningIsGoneAtOnce) {
  std::promise<void> spun_up;
  const std::shared_future<void> ready = spun_up.get_future().share();
  mci_ = SpinningUpUntil(ready);
  EXPECT_EQ(Send("open cdaudio").code, kOk);
  std::future<std::int32_t> closed =
      std::async(std::launch::async, [this] { return Send("close cdaudio").code; });
  const bool answered = closed.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
  spun_up.set_value();
  ASSERT_TRUE(answered) << "the close waited for the drive";
  EXPECT_EQ(closed.get(), kOk);
  EXPECT_EQ(Send("status cdaudio mode").code, kErrInvalidDeviceName);
}

// A device that, told to play, asks the worker for work of its own, as the
// players do, and sees there whether it is still there.
class WorkingDevice final : public Device {
 public:
  WorkingDevice(Worker& worker, std::shared_ptr<std::promise<bool>> alive_at_work)
      : worker_(worker), alive_at_work_(std::move(alive_at_work)) {}
  ~WorkingDevice() override { *alive_ = false; }
  Reply Play(Words&) override {
    worker_.Post([alive = alive_, seen = alive_at_work_] { seen->set_value(*alive); });
    return {};
  }
  Reply Stop(Words&) override { return {}; }
  Reply Status(Words&) override { return {kOk, "stopped"}; }
  Reply Set(Words&) override { return {}; }

 private:
  Worker& worker_;
  std::shared_ptr<std::promise<bool>> alive_at_work_;
  std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

// Closed while it opens, with a command waiting: the command asks the worker
// for work after the close was queued, and the device lives until that work
// is done.
TEST_F(MciTest, DeviceClosedWhileItOpensOutlivesTheWorkItsCommandsAsk) {
  std::promise<void> opens;
  const std::shared_future<void> may_open = opens.get_future().share();
  const auto alive_at_work = std::make_shared<std::promise<bool>>();
  std::future<bool> seen = alive_at_work->get_future();
  mci_ = std::make_unique<MciInterpreter>(
      DeviceOpeners{.cd = [&](AudioOutput&, Worker& worker) -> Opened {
        may_open.wait();
        return {kOk, std::make_unique<WorkingDevice>(worker, alive_at_work)};
      }});
  ASSERT_EQ(Send("open cdaudio").code, kOk);
  ASSERT_EQ(Send("play cdaudio").code, kOk);
  ASSERT_EQ(Send("close cdaudio").code, kOk);
  opens.set_value();
  ASSERT_EQ(seen.wait_for(std::chrono::seconds(3)), std::future_status::ready);
  EXPECT_TRUE(seen.get());
}

// What ORVELLA_CD_DEVICE names, that cannot be a disc: the open answers at
// once, fails on the worker without waiting there for good (a pipe would
// hold libcdio's open until a writer came), and the device is then gone.
struct BadDrive {
  const char* name;
  const char* file;  // in the test's folder
  std::function<void(const std::string& folder)> make;
};

void PrintTo(const BadDrive& c, std::ostream* os) { *os << c.name; }

void Fifo(const std::string& path) { mkfifo(path.c_str(), 0600); }

const BadDrive kBadDrives[] = {
    {"MissingImage", "no such disc.cue", [](const std::string&) {}},
    {"FifoAsTheImage", "disc.cue", [](const std::string& f) { Fifo(f + "/disc.cue"); }},
    {"FifoAsTheImagesBin", "disc.cue",
     [](const std::string& f) {
       MakeCdImage(f + "/disc.cue", {{440, 1}});
       std::filesystem::remove(f + "/disc.bin");
       Fifo(f + "/disc.bin");
     }},
    {"FifoNamedAsTheBin", "disc.bin", [](const std::string& f) { Fifo(f + "/disc.bin"); }},
    {"FifoNamedAsADrive", "drive", [](const std::string& f) { Fifo(f + "/drive"); }},
    {"DeviceAsTheImage", "disc.cue",
     [](const std::string& f) { std::filesystem::create_symlink("/dev/zero", f + "/disc.cue"); }},
    {"DeviceAsTheImagesBin", "disc.cue",
     [](const std::string& f) {
       MakeCdImage(f + "/disc.cue", {{440, 1}});
       std::filesystem::remove(f + "/disc.bin");
       std::filesystem::create_symlink("/dev/zero", f + "/disc.bin");
     }},
    {"FolderAsTheImage", "disc.cue",
     [](const std::string& f) { std::filesystem::create_directory(f + "/disc.cue"); }},
};

class BadDriveTest : public MciTest, public ::testing::WithParamInterface<BadDrive> {};

TEST_P(BadDriveTest, OpenAnswersAtOnceAndTheDeviceIsThenGone) {
  GetParam().make(folder_.File(""));
  setenv("ORVELLA_CD_DEVICE", folder_.File(GetParam().file).c_str(), 1);
  EXPECT_EQ(Open("open cdaudio", "cdaudio").code, kOk);
  EXPECT_EQ(Send("status cdaudio mode").code, kErrInvalidDeviceName);
  EXPECT_EQ(Send("set cdaudio time format tmsf").code, kErrInvalidDeviceName);
  EXPECT_EQ(Send("status cdaudio current track").code, kErrInvalidDeviceName);
  EXPECT_EQ(Send("status cdaudio number of tracks").code, kErrInvalidDeviceName);
  EXPECT_EQ(Send("stop cdaudio").code, kErrInvalidDeviceName);
}

INSTANTIATE_TEST_SUITE_P(Drives, BadDriveTest, ::testing::ValuesIn(kBadDrives),
                         [](const auto& info) { return std::string(info.param.name); });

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
