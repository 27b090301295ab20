// Plays a sound source into a feed of the output: a reader thread reads it
// ahead and converts it to the output's format, from a place, once or round
// and round. Play and Stop answer at once: the sound stops on the spot, and
// the worker opens the source, waits for the old reader and starts the new.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <stop_token>
#include <thread>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/pcm_feed.h"
#include "toolkit/mci/sound_source.h"
#include "toolkit/mci/worker.h"

namespace tk::mci {

// On the worker; null when there is nothing to play.
using SourceOpener = std::function<std::shared_ptr<SoundSource>()>;

class FeedPlayer {
 public:
  FeedPlayer(AudioOutput& output, Worker& worker);
  // On the worker, after everything asked of it there.
  ~FeedPlayer();
  FeedPlayer(const FeedPlayer&) = delete;
  FeedPlayer& operator=(const FeedPlayer&) = delete;

  // In place of what played. A source is read by one reader at a time.
  void Play(SourceOpener open, std::int64_t from_ms, bool loop);
  // Holds the place.
  void Stop();
  bool Playing() const;
  // Played to the end of its source, not stopped.
  bool Ended() const;
  // Where playing is, or where it stopped or ended; not kept round a loop.
  std::int64_t PlaceMs() const;

 private:
  // With mutex_ held.
  void Cut();
  std::int64_t PlaceLocked() const;
  // On the worker: the play asked as `asked`, unless another was asked since.
  void Start(unsigned asked, const SourceOpener& open, bool loop);
  // Whether another play, or a stop, has been asked since `asked`: a
  // worker behind a burst of commands passes over all but the last.
  bool Superseded(unsigned asked) const;
  // With mutex_ held: the play ends where it is.
  void Begin(unsigned asked, std::int64_t frames);
  void Read(std::stop_token stop, SoundSource& source, bool loop);

  AudioOutput& output_;
  Worker& worker_;
  PcmFeed feed_;
  mutable std::mutex mutex_;
  std::int64_t from_ms_ = 0;
  bool playing_ = false;
  unsigned asked_ = 0;  // plays asked for
  unsigned begun_ = 0;  // the last begun, equal to asked_ when none waits
  std::stop_source reading_;
  std::shared_ptr<SoundSource> source_;  // the reader's
  std::jthread reader_;                  // the worker's
};

}  // namespace tk::mci
