// What PlaySound plays: one wave file at a time, once or looping, on the
// output's one channel. The file is read whole when it starts.
#pragma once

#include <string>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/media_libraries.h"

namespace tk::mci {

class WaveSound {
 public:
  explicit WaveSound(AudioOutput& output) : output_(output) {}
  ~WaveSound() { Stop(); }
  WaveSound(const WaveSound&) = delete;
  WaveSound& operator=(const WaveSound&) = delete;

  // In place of what played; false, and silence, when the file is no wave
  // file the output can play.
  bool Play(const std::string& path, bool loop);
  void Stop();

 private:
  AudioOutput& output_;
  Mix_Chunk* chunk_ = nullptr;
};

}  // namespace tk::mci
