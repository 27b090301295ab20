/*
 * Plays a four-track disc and a sound file by arithmetic on the virtual clock: no event fires when
 * a track or the file ends. A command enters at Answer, which first brings both players up to the
 * present and then passes it to Disc or File by the device name in it. These read or change their
 * Player and reply with text or an error code. HeardMs brings the players up to date in the same
 * way before it adds up the sound.
 */
#include "tests/soak/scripted_music.h"

#include <algorithm>
#include <array>
#include <cstdio>

namespace orvella::soak {
namespace {

using tk::test::MciAnswer;

// Four tracks of 2:30, 3:20, 2:00 and 4:00; the file plays 1:35.
constexpr std::array<long long, 4> kTrackMs = {150'000, 200'000, 120'000, 240'000};
constexpr long long kFileMs = 95'000;
constexpr std::int32_t kInvalidDevice = 263;
constexpr std::int32_t kOutOfRange = 282;

// Adds the lengths of the tracks before this one: track 3 starts at 150000 + 200000 = 350000. One
// past the last track gives the whole length, 710000, which the constructor uses.
long long TrackStart(int track) {
  long long start = 0;
  for (int t = 1; t < track; ++t) start += kTrackMs[static_cast<std::size_t>(t - 1)];
  return start;
}

// A boundary belongs to the track it opens: 149999 is in track 1, 150000 in track 2. Any place
// past the end stays in the last track.
int TrackAt(long long position) {
  int track = 1;
  while (track < int(kTrackMs.size()) && position >= TrackStart(track + 1)) ++track;
  return track;
}

// The media commands are all ASCII.
std::string Narrow(const tk::Text& text) { return std::string(text.begin(), text.end()); }
tk::Text Wide(const std::string& text) { return tk::Text(text.begin(), text.end()); }

MciAnswer Reply(const std::string& text) { return {0, Wide(text)}; }
const char* Mode(bool playing) { return playing ? "playing" : "stopped"; }

// "tt:mm:ss:ff", the TMSF time format, as a place on the disc.
std::optional<long long> DiscPlace(const std::string& tmsf) {
  int track = 0, minutes = 0, seconds = 0, frames = 0;
  char end = 0;
  // The trailing %c catches anything after the frames: sscanf then returns 5 instead of 4 and the
  // place is refused.
  if (std::sscanf(tmsf.c_str(), "%d:%d:%d:%d%c", &track, &minutes, &seconds, &frames, &end) != 4 ||
      track < 1 || track > int(kTrackMs.size())) {
    return std::nullopt;
  }
  // A second has 75 frames, so "02:00:10:15" is 150000 + 10000 + 200 = 160200.
  return TrackStart(track) + minutes * 60'000LL + seconds * 1000LL + frames * 1000LL / 75;
}

}  // namespace

// Credits only what was left to play, however late the call comes: a file started from 0 and
// settled 99000 ms later adds 95000, not 99000.
void ScriptedMusic::Player::Settle(long long now) {
  if (!playing || from_ms + (now - started_ms) < length_ms) return;
  heard_ms += length_ms - from_ms;
  playing = false;
  rest_ms = rewinds ? 0 : length_ms;
}

long long ScriptedMusic::Player::Position(long long now) const {
  return playing ? from_ms + (now - started_ms) : rest_ms;
}

// Stop first banks what the running play has sounded. Playing from the end or beyond leaves the
// player stopped and counts no start.
void ScriptedMusic::Player::Play(long long now, long long from) {
  Stop(now);
  if (from >= length_ms) return;
  playing = true;
  from_ms = from;
  started_ms = now;
  ++starts;
}

void ScriptedMusic::Player::Stop(long long now) {
  Settle(now);
  if (!playing) return;
  heard_ms += now - started_ms;
  // Position must be read while playing is still set; afterwards it would return the old resting
  // place.
  rest_ms = Position(now);
  playing = false;
}

ScriptedMusic::ScriptedMusic(tk::test::TestSystem& sys, tk::test::TestMultimedia& media)
    : sys_(sys) {
  disc_.length_ms = TrackStart(int(kTrackMs.size()) + 1);
  disc_.rewinds = true;
  file_.length_ms = kFileMs;
  media.AnswerBy([this](const tk::Text& command) { return Answer(Narrow(command)); });
}

long long ScriptedMusic::HeardMs() {
  const long long now = sys_.NowMs();
  long long heard = 0;
  for (Player* p : {&disc_, &file_}) {
    p->Settle(now);
    // heard_ms holds finished plays only, so the running one is added from its start time without
    // being banked.
    heard += p->heard_ms + (p->playing ? now - p->started_ms : 0);
  }
  return heard;
}

void ScriptedMusic::Opened(Player& player) {
  player.open = true;
  most_open_ = std::max(most_open_, OpenDevices());
}

std::optional<MciAnswer> ScriptedMusic::Answer(const std::string& command) {
  const long long now = sys_.NowMs();
  // Both players are settled before the command is looked at, so Disc and File can trust the
  // playing flag and never report a place past the end.
  disc_.Settle(now);
  file_.Settle(now);
  if (command.find("cdaudio") != std::string::npos) return Disc(command, now);
  if (command.find("MP3Play") != std::string::npos) return File(command, now);
  ++unknown_;
  return MciAnswer{kInvalidDevice, {}};
}

std::optional<MciAnswer> ScriptedMusic::Disc(const std::string& command, long long now) {
  if (command == "open cdaudio") {
    Opened(disc_);
    return MciAnswer{};
  }
  // A known command to a closed device fails here and does not raise the unknown count.
  if (!disc_.open) return MciAnswer{kInvalidDevice, {}};
  const std::string position_of = "status cdaudio position track ";
  const std::string play_from = "play cdaudio from ";
  if (command == "set cdaudio time format tmsf") return MciAnswer{};
  if (command == "status cdaudio current track") {
    return Reply(std::to_string(TrackAt(disc_.Position(now))));
  }
  if (command == "status cdaudio number of tracks") return Reply(std::to_string(kTrackMs.size()));
  if (command == "status cdaudio mode") return Reply(Mode(disc_.playing));
  if (command.rfind(position_of, 0) == 0) {
    const int track = std::atoi(command.c_str() + position_of.size());
    if (track < 1 || track > int(kTrackMs.size())) return MciAnswer{kOutOfRange, {}};
    char tmsf[16];
    // The start is given in the form DiscPlace reads: track 3 answers "03:00:00:00", which a later
    // play turns back into 350000.
    std::snprintf(tmsf, sizeof tmsf, "%02d:00:00:00", track);
    return Reply(tmsf);
  }
  if (command == "play cdaudio") {
    // Goes on from where the disc stands; after its end that is 0, so it starts over. If it is
    // already playing it carries on from the same place, but counts another start.
    disc_.Play(now, disc_.Position(now));
    return MciAnswer{};
  }
  if (command.rfind(play_from, 0) == 0) {
    const std::optional<long long> place = DiscPlace(command.substr(play_from.size()));
    if (!place) return MciAnswer{kOutOfRange, {}};
    disc_.Play(now, *place);
    return MciAnswer{};
  }
  if (command == "stop cdaudio" || command == "close cdaudio") {
    disc_.Stop(now);
    disc_.open = command == "stop cdaudio";
    return MciAnswer{};
  }
  ++unknown_;
  return MciAnswer{kInvalidDevice, {}};
}

std::optional<MciAnswer> ScriptedMusic::File(const std::string& command, long long now) {
  if (command.rfind("open \"", 0) == 0 && command.ends_with("\" type MPEGVideo Alias MP3Play")) {
    Opened(file_);
    // Without this a file that had ended would still rest at its length, and a plain play after
    // reopening would do nothing.
    file_.rest_ms = 0;
    return MciAnswer{};
  }
  if (!file_.open) return MciAnswer{kInvalidDevice, {}};
  if (command == "play MP3Play") {
    file_.Play(now, file_.Position(now));
    return MciAnswer{};
  }
  if (command == "play MP3Play from 0") {
    file_.Play(now, 0);
    return MciAnswer{};
  }
  if (command == "status MP3Play mode") return Reply(Mode(file_.playing));
  if (command == "stop MP3Play" || command == "close MP3Play") {
    file_.Stop(now);
    // Stop and close both halt the sound; only close leaves the device shut, so that later
    // commands but open get the invalid device code.
    file_.open = command == "stop MP3Play";
    return MciAnswer{};
  }
  ++unknown_;
  return MciAnswer{kInvalidDevice, {}};
}

}  // namespace orvella::soak
