#include "toolkit/mci/pcm_feed.h"

#include <algorithm>

namespace tk::mci {
namespace {

constexpr std::size_t kAheadSamples = 44100 * 2;

}  // namespace

void PcmFeed::Begin(std::int64_t frames) {
  std::lock_guard lock(mutex_);
  queue_.clear();
  frames_ = frames;
  queued_frames_ = 0;
  played_frames_ = 0;
}

bool PcmFeed::Push(std::span<const std::int16_t> samples, std::stop_token stop) {
  std::unique_lock lock(mutex_);
  // Asked under the lock: once a new run has begun, an old reader adds nothing.
  if (!room_.wait(lock, stop, [&] { return queue_.size() < kAheadSamples; }) ||
      stop.stop_requested()) {
    return false;
  }
  queue_.insert(queue_.end(), samples.begin(), samples.end());
  queued_frames_ += static_cast<std::int64_t>(samples.size() / 2);
  return true;
}

void PcmFeed::EndHere(std::stop_token stop) {
  std::lock_guard lock(mutex_);
  if (!stop.stop_requested()) frames_ = queued_frames_;
}

void PcmFeed::Cut() {
  std::lock_guard lock(mutex_);
  queue_.clear();
  frames_ = played_frames_;
}

void PcmFeed::MixInto(std::span<std::int16_t> stream) {
  {
    std::lock_guard lock(mutex_);
    const std::size_t count = std::min(stream.size(), queue_.size());
    for (std::size_t i = 0; i < count; ++i) {
      const int sum = stream[i] + queue_[i];
      stream[i] = static_cast<std::int16_t>(std::clamp(sum, -32768, 32767));
    }
    queue_.erase(queue_.begin(), queue_.begin() + static_cast<std::ptrdiff_t>(count));
    played_frames_ += static_cast<std::int64_t>(count / 2);
  }
  room_.notify_all();
}

std::int64_t PcmFeed::PlayedFrames() const {
  std::lock_guard lock(mutex_);
  return played_frames_;
}

bool PcmFeed::Finished() const {
  std::lock_guard lock(mutex_);
  return played_frames_ >= frames_;
}

}  // namespace tk::mci
