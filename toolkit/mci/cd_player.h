// Plays a stretch of the disc: a reader thread reads its sectors ahead into a
// feed of the sound output, and the place follows what has been heard. Play
// and Stop answer at once: the sound stops on the spot, and the worker waits
// for the old reader (which may be in a slow read of the drive) before it
// starts the new one, since a drive is read by one thread at a time.
#pragma once

#include <mutex>
#include <stop_token>
#include <thread>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/cd_source.h"
#include "toolkit/mci/disc_layout.h"
#include "toolkit/mci/pcm_feed.h"
#include "toolkit/mci/worker.h"

namespace tk::mci {

class CdPlayer {
 public:
  CdPlayer(AudioOutput& output, Worker& worker, CdIo_t* cdio, Sector place);
  // On the worker, after everything asked of it there.
  ~CdPlayer();
  CdPlayer(const CdPlayer&) = delete;
  CdPlayer& operator=(const CdPlayer&) = delete;

  // Plays from `from` up to, not including, `to`, in place of what played.
  void Play(Sector from, Sector to);
  void Stop();
  bool Playing() const;
  // Where playing is, or where it stopped.
  Sector Place() const;

 private:
  // Ends what plays now; with mutex_ held.
  void Cut();
  Sector PlaceLocked() const;
  // On the worker: the run asked as `asked`, unless another was asked since.
  void Start(unsigned asked);
  void Read(std::stop_token stop, Sector from, Sector to);

  AudioOutput& output_;
  Worker& worker_;
  CdIo_t* cdio_;
  PcmFeed feed_;
  mutable std::mutex mutex_;
  Sector from_;
  Sector to_;
  bool playing_ = false;
  unsigned asked_ = 0;  // runs asked for
  unsigned begun_ = 0;  // the last begun, equal to asked_ when none waits
  std::stop_source reading_;
  std::jthread reader_;  // the worker's
};

}  // namespace tk::mci
