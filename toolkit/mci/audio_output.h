// The one sound output the devices share, through SDL_mixer on SDL's audio
// subsystem alone: the devices' feeds are mixed into its stream. It is
// opened on the worker when first needed and stays open; one per program,
// since SDL's audio is.
#pragma once

#include <atomic>
#include <cstdint>
#include <mutex>
#include <optional>
#include <vector>

#include "toolkit/mci/pcm_feed.h"

namespace tk::mci {

class AudioOutput {
 public:
  AudioOutput() = default;
  // An output that never opens, and never asks SDL: what plays on it fails
  // as it does where there is no sound at all.
  struct Mute {};
  explicit AudioOutput(Mute) : open_(false), failed_(true) {}
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // False when no output can be opened; asked once, then remembered. On the
  // worker: it loads the libraries and opens the sound server.
  bool Open();
  // Whether Open has been asked and failed, for any thread.
  bool KnownToFail() const { return failed_.load(); }

  void AddFeed(PcmFeed& feed);
  void RemoveFeed(PcmFeed& feed);

 private:
  static void MixFeeds(void* self, std::uint8_t* stream, int bytes);

  std::optional<bool> open_;
  std::atomic<bool> failed_{false};
  std::mutex feeds_mutex_;
  std::vector<PcmFeed*> feeds_;
};

}  // namespace tk::mci
