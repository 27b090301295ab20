#include "tests/unit/music_fixture.h"

#include <algorithm>

#include "tests/unit/harness.h"

namespace orvella::testing {
namespace {

using tk::test::Call;
using tk::test::MciGetErrorStringArgs;
using tk::test::MciSendStringArgs;
using tk::test::Op;
using tk::test::PlaySoundArgs;

std::string Number(double value) { return std::to_string(static_cast<long long>(value)); }

std::string Line(const Call& c) {
  switch (c.op) {
    case Op::kMciSendString:
      return Utf8(c.text) + " [" + Number(c.As<MciSendStringArgs>().reply_size) + "]";
    case Op::kMciGetErrorString: {
      const auto error = c.As<MciGetErrorStringArgs>();
      return "error text of " + Number(error.code) + " [" + Number(error.size) + "]";
    }
    case Op::kWaveOutGetNumDevs: return "waveOutGetNumDevs";
    case Op::kPlaySound: {
      const auto sound = c.As<PlaySoundArgs>();
      return "PlaySound(" + (sound.named != 0 ? Utf8(c.text) : std::string("null")) + ", " +
             Number(sound.flags) + ")";
    }
    default: return tk::test::NameOf(c.op);
  }
}

}  // namespace

std::string Utf8(const tk::Text& text) {
  std::string out;
  for (const char16_t c : text) {
    if (c < 0x80) {
      out += char(c);
    } else if (c < 0x800) {
      out += {char(0xC0 | (c >> 6)), char(0x80 | (c & 0x3F))};
    } else {
      out += {char(0xE0 | (c >> 12)), char(0x80 | ((c >> 6) & 0x3F)), char(0x80 | (c & 0x3F))};
    }
  }
  return out;
}

std::vector<std::string> MediaCalls(const std::vector<Call>& calls) {
  std::vector<std::string> out;
  for (const Call& c : calls) {
    if (c.op == Op::kMciSendString || c.op == Op::kMciGetErrorString ||
        c.op == Op::kWaveOutGetNumDevs || c.op == Op::kPlaySound) {
      out.push_back(Line(c));
    }
  }
  return out;
}

MusicInTheSaver::MusicInTheSaver(Settings with) : settings(std::move(with)) {
  sys.Log().Ignore({Op::kSetPixel, Op::kFillBox, Op::kBitBlt, Op::kStretchBlt});
}

bool MusicInTheSaver::RunUntilKeyAt(long key_at) {
  sys.AtYield(key_at, {.kind = tk::test::Input::Kind::kKey});
  sys.StopAtYield(key_at + 5);
  return RunSaver(sys, settings, music).outcome == Outcome::kEnded;
}

std::vector<std::string> MusicInTheSaver::SentFromTheUnload() {
  const auto& calls = sys.Log().Calls();
  const auto unload =
      std::find_if(calls.begin(), calls.end(), [](const Call& c) { return c.op == Op::kUnload; });
  return MediaCalls({unload, calls.end()});
}

}  // namespace orvella::testing
