// The music's MCI calls against a device that answers every command with
// codes and replies from the fuzzer: whatever it says, a CD poll sends at most
// its five commands in their order and plays from exactly the place the device
// gave, the MP3 repeat sends its mode query and at most its two restart
// commands, and a query hands back exactly the reply or an "Error:" text.
#include <fuzzer/FuzzedDataProvider.h>

#include <string>
#include <utility>
#include <vector>

#include "music/background_music.h"
#include "music/mci_text.h"
#include "tests/fuzz/fuzz_text.h"
#include "toolkit/test/recorded_args.h"
#include "toolkit/test/test_multimedia.h"

namespace {

using orvella::fuzz::Require;
using tk::test::Op;

constexpr std::size_t kReplyRoom = 511;  // of the 512-character reply buffer
constexpr std::size_t kMp3ModeRoom = 29;
constexpr int kMostOperations = 64;

struct Sent {
  tk::Text command;
  int size;
  tk::test::MciAnswer answer;
};

// The device: each command gets the next answer the fuzzer has.
class FuzzedDevice {
 public:
  FuzzedDevice(tk::test::TestSystem& sys, FuzzedDataProvider& fuzz) : media(sys), fuzz_(fuzz) {
    media.AnswerBy([this](const tk::Text& command) {
      tk::test::MciAnswer answer{Code(),
                                 orvella::fuzz::TextOf(fuzz_.ConsumeRandomLengthString(600))};
      sent_.push_back({command, 0, answer});
      return answer;
    });
    media.ErrorText(263, u"指定されたデバイスは開かれていないか、MCI で認識されていません。");
  }

  // What was sent since the last call, with the sizes the log holds.
  std::vector<Sent> TakeSent(tk::test::TestSystem& sys) {
    const auto logged = sys.Log().Only(Op::kMciSendString);
    for (std::size_t i = 0; i < sent_.size(); ++i) {
      const auto& call = logged[logged.size() - sent_.size() + i];
      sent_[i].size = static_cast<int>(call.As<tk::test::MciSendStringArgs>().reply_size);
    }
    return std::exchange(sent_, {});
  }

  tk::test::TestMultimedia media;

 private:
  // Mostly success, often a code of MCI's own range, now and then anything.
  std::int32_t Code() {
    const auto pick = fuzz_.ConsumeIntegral<std::uint8_t>();
    if (pick < 128) return 0;
    if (pick < 224) return 256 + (pick - 128);
    return fuzz_.ConsumeIntegral<std::int32_t>();
  }

  FuzzedDataProvider& fuzz_;
  std::vector<Sent> sent_;
};

// What a query hands back for the answer the device gave.
tk::Text QueryResult(const tk::test::MciAnswer& answer) {
  if (answer.code != 0) return u"Error:" + orvella::Decimal(answer.code);
  return orvella::BeforeNul(answer.reply.substr(0, kReplyRoom));
}

bool Failed(const tk::test::MciAnswer& answer) { return orvella::ContainsErr(QueryResult(answer)); }

void CheckPoll(const std::vector<Sent>& sent, bool polling, std::int16_t repeat) {
  Require(sent.size() <= 5, "a poll sends at most five commands");
  const tk::Text order[] = {u"status cdaudio current track", u"status cdaudio number of tracks",
                            u"status cdaudio mode"};
  for (std::size_t i = 0; i < sent.size() && i < 3; ++i) {
    Require(sent[i].command == order[i], "a poll asks its three questions in order");
    Require(sent[i].size == (i < 2 ? 512 : 255), "with their buffers' sizes");
  }
  Require(sent.size() >= 1, "a poll asks for the current track");
  const bool stopped_early = Failed(sent[0].answer) || (sent.size() >= 2 && Failed(sent[1].answer));
  Require(stopped_early == (sent.size() < 3), "a failed question ends the tick, and only then");
  if (stopped_early) {
    Require(!polling, "and ends polling");
    return;
  }
  const std::vector<Sent> acts(sent.begin() + 3, sent.end());
  if (repeat == 0) {
    Require(polling, "polling goes on for the whole disc");
    Require(acts.empty() || (acts.size() == 1 && acts[0].command == u"play cdaudio"),
            "the whole disc is played with a plain play");
    return;
  }
  Require(acts.empty() || acts.size() == 2, "a track is looked up and played, or nothing is sent");
  if (!polling) Require(acts.empty(), "a tick that ends polling plays nothing");
  if (acts.empty()) return;
  Require(acts[0].command == u"status cdaudio position track " + orvella::Decimal(repeat),
          "the track's start is asked for");
  const tk::Text start = QueryResult(acts[0].answer);
  Require(acts[1].command == (start.empty() ? u"play cdaudio" : u"play cdaudio from " + start),
          "play starts exactly where the device said");
}

// The mode buffer as the device leaves it: a successful reply and its NUL at
// the front, the rest as it was.
void WriteMode(tk::Text& buffer, const tk::test::MciAnswer& answer) {
  if (answer.code != 0) return;
  const tk::Text reply = answer.reply.substr(0, kMp3ModeRoom);
  buffer.replace(0, reply.size() + 1, reply + u'\0');
}

void CheckRepeat(const std::vector<Sent>& sent, tk::Text& mode_buffer) {
  Require(!sent.empty() && sent[0].command == u"status MP3Play mode" && sent[0].size == 30,
          "the repeat asks for the mode first");
  WriteMode(mode_buffer, sent[0].answer);
  const bool playing = mode_buffer.starts_with(u"playing");
  if (playing) {
    Require(sent.size() == 1, "a playing file is left alone");
    return;
  }
  Require(sent.size() == 3 && sent[1].command == u"stop MP3Play" &&
              sent[2].command == u"play MP3Play from 0",
          "any other mode restarts the file from 0");
}

void CheckQuery(const tk::Text& command, const tk::Text& result, const std::vector<Sent>& sent) {
  if (command.empty()) {
    Require(sent.empty() && result == u"Error:-1", "an empty command is refused unsent");
    return;
  }
  Require(sent.size() == 1 && sent[0].command == command && sent[0].size == 512,
          "a query sends its command once");
  Require(result == QueryResult(sent[0].answer),
          "the reply comes back exactly, or Error: and the code");
  if (sent[0].answer.code != 0) Require(orvella::ContainsErr(result), "a failure contains ERR");
}

void CheckOpen(const tk::Text& file, const std::vector<Sent>& sent) {
  if (file.find_first_of(tk::Text(u"\"\r\n\0", 4)) != tk::Text::npos) {
    Require(sent.empty(), "a name that cannot be quoted is not opened");
    return;
  }
  Require(
      !sent.empty() && sent[0].command == u"open \"" + file + u"\" type MPEGVideo Alias MP3Play",
      "the file is opened between quotes under its alias");
  const std::size_t expected = sent[0].answer.code == 0 ? 2 : 1;
  Require(sent.size() == expected, "it is played only when it opened");
  if (expected == 2) Require(sent[1].command == u"play MP3Play", "with a plain play");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider fuzz(data, size);
  orvella::Settings settings;
  settings.BgmRepeat = fuzz.ConsumeIntegral<std::int16_t>();
  settings.BgmFile = orvella::fuzz::TextOf(fuzz.ConsumeRandomLengthString(300));
  tk::test::TestSystem sys;
  FuzzedDevice device(sys, fuzz);
  orvella::Orvella_Ball_BGM music(device.media, settings);
  tk::Text mode_buffer = orvella::FixedText(30);
  for (int i = 0; i < kMostOperations && fuzz.remaining_bytes() > 0; ++i) {
    switch (fuzz.ConsumeIntegralInRange(0, 3)) {
      case 0:
        music.CdPoll();
        CheckPoll(device.TakeSent(sys), music.CdPolling(), settings.BgmRepeat);
        break;
      case 1:
        music.Mp3Repeat();
        CheckRepeat(device.TakeSent(sys), mode_buffer);
        break;
      case 2: {
        const tk::Text command = orvella::fuzz::TextOf(fuzz.ConsumeRandomLengthString(100));
        const tk::Text result = music.MciQuery(command);
        CheckQuery(command, result, device.TakeSent(sys));
        break;
      }
      default:
        music.Mp3Open();
        CheckOpen(settings.BgmFile, device.TakeSent(sys));
        break;
    }
  }
  return 0;
}
