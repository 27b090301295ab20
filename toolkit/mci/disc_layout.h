// The tracks of an audio CD and MCI's two ways of writing a place on it:
// "mm:ss:ff" from the start of the disc (msf) and "tt:mm:ss:ff" within a track
// (tmsf). Places are sectors (LSN), 75 to a second; msf counts the two-second
// lead-in that comes before sector 0.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "toolkit/types.h"

namespace tk::mci {

using Sector = std::int32_t;

constexpr Sector kSectorsPerSecond = 75;
// The stereo sample frames of one sector of CD audio.
constexpr int kFramesPerSector = 588;

enum class TimeFormat { kMsf, kTmsf };

struct DiscLayout {
  int first_track = 1;
  std::vector<Sector> starts;  // of the tracks from first_track on
  Sector lead_out = 0;

  int TrackCount() const { return static_cast<int>(starts.size()); }
  int LastTrack() const { return first_track + TrackCount() - 1; }
  bool HasTrack(int track) const { return track >= first_track && track <= LastTrack(); }
  Sector Start(int track) const { return starts[track - first_track]; }
  Sector End(int track) const { return track == LastTrack() ? lead_out : Start(track + 1); }
  // The track a place lies in; the last track for the end of the disc.
  int TrackAt(Sector sector) const;
};

std::string FormatPlace(const DiscLayout& disc, TimeFormat format, Sector sector);

// A place as MCI reads it: up to four (tmsf) or three (msf) numbers of at most
// 255 joined by colons, the missing ones 0.
struct PlaceResult {
  std::int32_t code;
  Sector sector;
};
PlaceResult ReadPlace(const DiscLayout& disc, TimeFormat format, const Text& text);

}  // namespace tk::mci
