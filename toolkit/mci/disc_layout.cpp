#include "toolkit/mci/disc_layout.h"

#include <cstdio>
#include <optional>

#include "toolkit/mci/command_words.h"
#include "toolkit/mci/mci_codes.h"

namespace tk::mci {
namespace {

constexpr Sector kLeadIn = 2 * kSectorsPerSecond;
constexpr int kMostField = 255;

// The numbers between the colons; nothing when one is not a number of at most 255.
std::optional<std::vector<int>> Fields(const Text& text, std::size_t most) {
  std::vector<int> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t colon = text.find(u':', start);
    const auto value = ReadNumber(std::u16string_view(text).substr(start, colon - start));
    if (!value || *value > kMostField || fields.size() == most) return std::nullopt;
    fields.push_back(static_cast<int>(*value));
    if (colon == Text::npos) break;
    start = colon + 1;
  }
  fields.resize(most, 0);
  return fields;
}

Sector Offset(int minutes, int seconds, int frames) {
  return (minutes * 60 + seconds) * kSectorsPerSecond + frames;
}

std::string Digits(int value) {
  char text[8];
  std::snprintf(text, sizeof text, "%02d", value);
  return text;
}

std::string MinutesSecondsFrames(Sector offset) {
  return Digits(offset / kSectorsPerSecond / 60) + ":" + Digits(offset / kSectorsPerSecond % 60) +
         ":" + Digits(offset % kSectorsPerSecond);
}

}  // namespace

int DiscLayout::TrackAt(Sector sector) const {
  int track = first_track;
  while (track < LastTrack() && sector >= Start(track + 1)) ++track;
  return track;
}

std::string FormatPlace(const DiscLayout& disc, TimeFormat format, Sector sector) {
  if (format == TimeFormat::kMsf) return MinutesSecondsFrames(sector + kLeadIn);
  const int track = disc.TrackAt(sector);
  return Digits(track) + ":" + MinutesSecondsFrames(sector - disc.Start(track));
}

PlaceResult ReadPlace(const DiscLayout& disc, TimeFormat format, const Text& text) {
  const auto fields = Fields(text, format == TimeFormat::kTmsf ? 4 : 3);
  if (!fields) return {kErrBadInteger, 0};
  const std::vector<int>& f = *fields;
  if (format == TimeFormat::kMsf) {
    const Sector sector = Offset(f[0], f[1], f[2]) - kLeadIn;
    const bool on_disc =
        disc.TrackCount() > 0 && sector >= disc.Start(disc.first_track) && sector <= disc.lead_out;
    return on_disc ? PlaceResult{kOk, sector} : PlaceResult{kErrOutOfRange, 0};
  }
  if (!disc.HasTrack(f[0])) return {kErrOutOfRange, 0};
  const Sector sector = disc.Start(f[0]) + Offset(f[1], f[2], f[3]);
  return sector <= disc.End(f[0]) ? PlaceResult{kOk, sector} : PlaceResult{kErrOutOfRange, 0};
}

}  // namespace tk::mci
