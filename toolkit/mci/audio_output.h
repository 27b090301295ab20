// The one sound output the devices share, through SDL_mixer on SDL's audio
// subsystem alone: its music stream plays the files, its one channel the
// sounds of PlaySound, and the CD feeds are mixed in after them. It is opened
// when first needed and stays open; one per program, since SDL's audio is.
#pragma once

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
  explicit AudioOutput(Mute) : open_(false) {}
  ~AudioOutput();
  AudioOutput(const AudioOutput&) = delete;
  AudioOutput& operator=(const AudioOutput&) = delete;

  // False when no output can be opened; asked once, then remembered.
  bool Open();

  void AddFeed(PcmFeed& feed);
  void RemoveFeed(PcmFeed& feed);

  // The device the music stream plays for, or null.
  const void* music_owner = nullptr;

 private:
  static void MixFeeds(void* self, std::uint8_t* stream, int bytes);

  std::optional<bool> open_;
  std::mutex feeds_mutex_;
  std::vector<PcmFeed*> feeds_;
};

}  // namespace tk::mci
