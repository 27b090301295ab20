// Sound that a worker thread reads ahead and the audio thread plays: 16-bit
// stereo samples at 44.1 kHz, the format of CD audio and of the output.
#pragma once

#include <condition_variable>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <stop_token>

namespace tk::mci {

class PcmFeed {
 public:
  // A new run of `frames` frames; whatever was queued is dropped.
  void Begin(std::int64_t frames);
  // Queues samples, waiting while a second of sound is already ahead; false
  // when the stop was asked for instead.
  bool Push(std::span<const std::int16_t> samples, std::stop_token stop);
  // The run ends where the queue ends (its source gave out), unless its
  // reader has been told to stop.
  void EndHere(std::stop_token stop);
  // Drops what is queued: the run ends where the playing is.
  void Cut();

  // The audio thread: adds the queued samples to the stream.
  void MixInto(std::span<std::int16_t> stream);

  std::int64_t PlayedFrames() const;
  bool Finished() const;

 private:
  mutable std::mutex mutex_;
  std::condition_variable_any room_;
  std::deque<std::int16_t> queue_;
  std::int64_t frames_ = 0;
  std::int64_t queued_frames_ = 0;  // all that was ever queued in this run
  std::int64_t played_frames_ = 0;
};

}  // namespace tk::mci
