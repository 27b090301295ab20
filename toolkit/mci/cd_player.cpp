#include "toolkit/mci/cd_player.h"

#include <algorithm>

namespace tk::mci {

CdPlayer::CdPlayer(AudioOutput& output, CdIo_t* cdio, Sector place)
    : output_(output), cdio_(cdio), from_(place), to_(place) {
  output_.AddFeed(feed_);
}

CdPlayer::~CdPlayer() {
  Stop();
  output_.RemoveFeed(feed_);
}

void CdPlayer::Play(Sector from, Sector to) {
  Stop();
  from_ = from;
  to_ = to;
  feed_.Begin(static_cast<std::int64_t>(to - from) * kFramesPerSector);
  started_ = true;
  worker_ = std::jthread([this, from, to](std::stop_token stop) { Read(stop, from, to); });
}

void CdPlayer::Stop() {
  if (worker_.joinable()) {
    worker_.request_stop();
    worker_.join();
  }
  feed_.Cut();
}

Sector CdPlayer::Place() const {
  const auto heard = static_cast<Sector>(feed_.PlayedFrames() / kFramesPerSector);
  return std::min(from_ + heard, to_);
}

void CdPlayer::Read(std::stop_token stop, Sector from, Sector to) {
  SectorReader reader(cdio_, from);
  SectorSamples samples;
  for (Sector sector = from; sector < to; ++sector) {
    if (!reader.Next(samples)) {
      feed_.EndHere();
      return;
    }
    if (!feed_.Push(samples, stop)) return;
  }
}

}  // namespace tk::mci
