#include "toolkit/mci/cd_player.h"

#include <algorithm>

namespace tk::mci {

CdPlayer::CdPlayer(AudioOutput& output, Worker& worker, CdIo_t* cdio, Sector place)
    : output_(output), worker_(worker), cdio_(cdio), from_(place), to_(place) {
  output_.AddFeed(feed_);
}

CdPlayer::~CdPlayer() {
  {
    std::lock_guard lock(mutex_);
    Cut();
  }
  reader_ = {};
  output_.RemoveFeed(feed_);
}

void CdPlayer::Play(Sector from, Sector to) {
  std::lock_guard lock(mutex_);
  Cut();
  from_ = from;
  to_ = to;
  playing_ = true;
  worker_.Post([this, asked = ++asked_] { Start(asked); });
}

void CdPlayer::Stop() {
  std::lock_guard lock(mutex_);
  const Sector place = PlaceLocked();
  Cut();
  // What waits to begin never will.
  from_ = to_ = place;
  playing_ = false;
  begun_ = ++asked_;
}

void CdPlayer::Cut() {
  reading_.request_stop();
  feed_.Cut();
}

bool CdPlayer::Playing() const {
  std::lock_guard lock(mutex_);
  return playing_ && (begun_ != asked_ || !feed_.Finished());
}

Sector CdPlayer::Place() const {
  std::lock_guard lock(mutex_);
  return PlaceLocked();
}

Sector CdPlayer::PlaceLocked() const {
  if (begun_ != asked_) return from_;
  const auto heard = static_cast<Sector>(feed_.PlayedFrames() / kFramesPerSector);
  return std::min(from_ + heard, to_);
}

void CdPlayer::Start(unsigned asked) {
  {
    // A worker behind a burst of commands passes over all but the last.
    std::lock_guard lock(mutex_);
    if (asked != asked_) return;
  }
  reader_ = {};
  const bool output = output_.Open();
  std::lock_guard lock(mutex_);
  if (asked != asked_) return;
  begun_ = asked;
  feed_.Begin(output ? static_cast<std::int64_t>(to_ - from_) * kFramesPerSector : 0);
  if (!output) return;
  reader_ =
      std::jthread([this, from = from_, to = to_](std::stop_token stop) { Read(stop, from, to); });
  reading_ = reader_.get_stop_source();
}

void CdPlayer::Read(std::stop_token stop, Sector from, Sector to) {
  SectorReader reader(cdio_, from);
  SectorSamples samples;
  for (Sector sector = from; sector < to; ++sector) {
    if (!reader.Next(samples)) {
      feed_.EndHere(stop);
      return;
    }
    if (!feed_.Push(samples, stop)) return;
  }
}

}  // namespace tk::mci
