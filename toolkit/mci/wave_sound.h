// What PlaySound plays: one wave file at a time, once or looping, into a feed
// of the output. The file is read as it plays, a second ahead, by a reader
// thread; the worker checks it, opens the output and starts the reader, so
// that Play and Stop answer at once.
#pragma once

#include <mutex>
#include <stop_token>
#include <string>
#include <thread>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/pcm_feed.h"
#include "toolkit/mci/wave_file.h"
#include "toolkit/mci/worker.h"

namespace tk::mci {

class WaveSound {
 public:
  WaveSound(AudioOutput& output, Worker& worker);
  // On the worker, after everything asked of it there.
  ~WaveSound();
  WaveSound(const WaveSound&) = delete;
  WaveSound& operator=(const WaveSound&) = delete;

  // In place of what played; a file that is no wave file the output can play
  // stays silent.
  void Play(const std::string& path, bool loop);
  void Stop();

 private:
  // With mutex_ held.
  void Cut();
  // On the worker: the sound asked as `asked`, unless another was asked since.
  void Start(unsigned asked, const std::string& path, bool loop);
  void Read(std::stop_token stop, WaveFile file, bool loop);

  AudioOutput& output_;
  Worker& worker_;
  PcmFeed feed_;
  std::mutex mutex_;
  unsigned asked_ = 0;
  std::stop_source reading_;
  std::jthread reader_;  // the worker's
};

}  // namespace tk::mci
