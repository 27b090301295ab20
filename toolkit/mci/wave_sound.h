// What PlaySound plays: one wave file at a time, once or looping, read as it
// plays.
#pragma once

#include <string>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/feed_player.h"
#include "toolkit/mci/worker.h"

namespace tk::mci {

class WaveSound {
 public:
  WaveSound(AudioOutput& output, Worker& worker) : player_(output, worker) {}

  // In place of what played; a file that is no wave file the output can play
  // stays silent.
  void Play(const std::string& path, bool loop);
  void Stop() { player_.Stop(); }

 private:
  FeedPlayer player_;
};

}  // namespace tk::mci
