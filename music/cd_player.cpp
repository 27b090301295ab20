// The music CD: opened at the saver's set-up, kept playing by a poll every
// 200 ms, stopped and closed at its unload.
#include <optional>

#include "music/background_music.h"

namespace orvella {
namespace {

constexpr int kModeSize = 255;

}  // namespace

std::int32_t Orvella_Ball_BGM::MciPlay(const tk::Text& device, const tk::Text& from,
                                       const tk::Text& to) {
  tk::Text command = u"play " + device;
  if (!from.empty()) command += u" from " + from;
  if (!to.empty()) command += u" to " + to;
  return MciSend(command, module_.MciLastReply);
}

void Orvella_Ball_BGM::CdOpen() {
  media_.SendString(u"open cdaudio", nullptr, 0);
  media_.SendString(u"set cdaudio time format tmsf", nullptr, 0);
}

void Orvella_Ball_BGM::CdPoll() {
  module_.CdPolling = num::kTrue;
  if (!PollDisc()) module_.CdPolling = num::kFalse;
}

bool Orvella_Ball_BGM::PollDisc() {
  const tk::Text current_track = MciQuery(u"status cdaudio current track");
  if (ContainsErr(current_track)) return false;
  if (ContainsErr(MciQuery(u"status cdaudio number of tracks"))) return false;
  media_.SendString(u"status cdaudio mode", &module_.CdModeBuf, kModeSize);
  const bool stopped = StartsWith(module_.CdModeBuf, u"stopped");

  const num::Integer repeat = settings_.BgmRepeat;
  if (repeat == 0) {
    if (stopped) MciPlay(u"cdaudio", u"", u"");
    return true;
  }
  // The track is read as a number whether or not the disc has stopped; a
  // reply that is none fails the tick.
  const std::optional<double> track = ReadNumber(current_track);
  if (!track) return false;
  if (*track != repeat || stopped) {
    const tk::Text start = MciQuery(u"status cdaudio position track " + Decimal(repeat));
    MciPlay(u"cdaudio", start, u"");
  }
  return true;
}

void Orvella_Ball_BGM::CdClose() {
  media_.SendString(u"stop cdaudio", nullptr, 0);
  media_.SendString(u"close cdaudio", nullptr, 0);
}

}  // namespace orvella
