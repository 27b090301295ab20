// Plays a stretch of the disc: a worker thread reads its sectors ahead into a
// feed of the sound output, and the place follows what has been heard.
#pragma once

#include <thread>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/cd_source.h"
#include "toolkit/mci/disc_layout.h"
#include "toolkit/mci/pcm_feed.h"

namespace tk::mci {

class CdPlayer {
 public:
  CdPlayer(AudioOutput& output, CdIo_t* cdio, Sector place);
  ~CdPlayer();
  CdPlayer(const CdPlayer&) = delete;
  CdPlayer& operator=(const CdPlayer&) = delete;

  // Plays from `from` up to, not including, `to`, in place of what played.
  void Play(Sector from, Sector to);
  void Stop();
  bool Playing() const { return started_ && !feed_.Finished(); }
  // Where playing is, or where it stopped.
  Sector Place() const;

 private:
  void Read(std::stop_token stop, Sector from, Sector to);

  AudioOutput& output_;
  CdIo_t* cdio_;
  PcmFeed feed_;
  Sector from_;
  Sector to_;
  bool started_ = false;
  std::jthread worker_;  // last: it goes first, while what it uses is still there
};

}  // namespace tk::mci
