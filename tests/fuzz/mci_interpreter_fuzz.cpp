// Any command strings through the Linux MCI interpreter, with a disc of the
// fuzzer's making in a drive that plays nothing: every command answers with
// success or a code that has its text, a reply goes into the buffer with its
// NUL within the size and touches nothing behind it, a failure leaves the
// buffer alone, and every place the device writes reads back as the same.
#include <fuzzer/FuzzedDataProvider.h>

#include <optional>
#include <string>

#include "tests/fuzz/fuzz_text.h"
#include "toolkit/mci/disc_layout.h"
#include "toolkit/mci/error_texts.h"
#include "toolkit/mci/mci_interpreter.h"

namespace {

using orvella::fuzz::Require;
using namespace tk::mci;

constexpr std::size_t kBufferLength = 600;
constexpr char16_t kUntouched = u'#';
constexpr int kMostCommands = 64;
// 99 minutes, the longest a disc's places can be written.
constexpr Sector kMostSectors = 99 * 60 * kSectorsPerSecond;

// What a drive could report: tracks numbered from 1 to 99 that start one
// after another, and the lead-out after the last.
std::optional<DiscLayout> DiscOf(FuzzedDataProvider& fuzz) {
  if (fuzz.ConsumeBool()) return std::nullopt;
  DiscLayout disc{.first_track = fuzz.ConsumeIntegralInRange(1, 99)};
  const int count = fuzz.ConsumeIntegralInRange(1, 100 - disc.first_track);
  Sector at = fuzz.ConsumeIntegralInRange<Sector>(0, 1000);
  for (int i = 0; i < count && at < kMostSectors; ++i) {
    disc.starts.push_back(at);
    at += fuzz.ConsumeIntegralInRange<Sector>(1, 20000);
  }
  disc.lead_out = std::min(at, kMostSectors);
  return disc;
}

void CheckPlacesReadBack(const DiscLayout& disc, Sector sector) {
  for (const TimeFormat format : {TimeFormat::kMsf, TimeFormat::kTmsf}) {
    const std::string written = FormatPlace(disc, format, sector);
    const PlaceResult read = ReadPlace(disc, format, Widen(written));
    Require(read.code == kOk && read.sector == sector, "a place the device writes reads back");
  }
}

void CheckDisc(const DiscLayout& disc, FuzzedDataProvider& fuzz) {
  for (int track = disc.first_track; track <= disc.LastTrack(); ++track) {
    CheckPlacesReadBack(disc, disc.Start(track));
  }
  CheckPlacesReadBack(disc, disc.lead_out);
  CheckPlacesReadBack(disc,
                      fuzz.ConsumeIntegralInRange(disc.Start(disc.first_track), disc.lead_out));
}

void CheckCode(MciInterpreter& mci, std::int32_t code) {
  if (code == kOk) return;
  tk::Text text(256, u'\0');
  Require(ErrorText(code).has_value() && mci.GetErrorString(code, text, 256) && text[0] != u'\0',
          "every failure has its text");
}

void CheckSend(MciInterpreter& mci, const tk::Text& command, int size) {
  const tk::Text before(kBufferLength, kUntouched);
  tk::Text buffer = before;
  const std::int32_t code = mci.SendString(command, &buffer, size);
  CheckCode(mci, code);
  Require(buffer.size() == kBufferLength, "the buffer keeps its length");
  if (code != kOk || size <= 0) {
    Require(buffer == before, "a failure, or no room, leaves the buffer alone");
    return;
  }
  const std::size_t nul = buffer.find(u'\0');
  Require(nul < static_cast<std::size_t>(size), "the reply and its NUL fit the size");
  Require(buffer.compare(nul + 1, tk::Text::npos, before, nul + 1) == 0,
          "nothing behind it is touched");
  for (std::size_t i = 0; i < nul; ++i)
    Require(buffer[i] >= 0x20 && buffer[i] < 0x7F, "replies are ASCII");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  FuzzedDataProvider fuzz(data, size);
  static AudioOutput silent{AudioOutput::Mute{}};
  const bool drive = fuzz.ConsumeIntegralInRange(0, 7) != 0;
  const std::optional<DiscLayout> disc = DiscOf(fuzz);
  if (disc) CheckDisc(*disc, fuzz);
  MciInterpreter mci({
      .cd = [&](AudioOutput&, Worker& worker) -> Opened {
        if (!drive) return {kErrDeviceNotInstalled, nullptr};
        return {kOk, std::make_unique<CdDevice>(silent, worker, nullptr, disc)};
      },
      .file = [](AudioOutput&, Worker&, const std::string&) -> Opened {
        return {kErrFileNotFound, nullptr};
      },
  });
  for (int i = 0; i < kMostCommands && fuzz.remaining_bytes() > 0; ++i) {
    const int room = fuzz.ConsumeIntegralInRange(-1, static_cast<int>(kBufferLength));
    const tk::Text command = orvella::fuzz::TextOf(fuzz.ConsumeRandomLengthString(300));
    if (room < 0) {
      CheckCode(mci, mci.SendString(command, nullptr, 0));
    } else {
      CheckSend(mci, command, room);
    }
  }
  return 0;
}
