/*
 * Plays a source by passing work between three threads. The caller's Play or Stop cuts the feed
 * and raises asked_; the worker's Start joins the old reader, opens and seeks the source and
 * starts a new reader; that reader converts blocks and pushes them into the feed. mutex_ guards
 * the counters and the place. While begun_ lags behind asked_ a play is still waiting, and a Start
 * whose number is no longer asked_ gives up.
 */
#include "toolkit/mci/feed_player.h"

#include <array>
#include <limits>

#include "toolkit/mci/media_libraries.h"

namespace tk::mci {
namespace {

constexpr int kOutputRate = 44100;
constexpr std::size_t kBlockBytes = 16 * 1024;

struct StreamCloser {
  void operator()(SDL_AudioStream* stream) const { Sound()->SDL_FreeAudioStream(stream); }
};
using Stream = std::unique_ptr<SDL_AudioStream, StreamCloser>;

}  // namespace

FeedPlayer::FeedPlayer(AudioOutput& output, Worker& worker) : output_(output), worker_(worker) {
  output_.AddFeed(feed_);
}

FeedPlayer::~FeedPlayer() {
  {
    std::lock_guard lock(mutex_);
    Cut();
  }
  // Assigning an empty jthread joins the reader, so it no longer pushes into the feed when that is
  // removed.
  reader_ = {};
  output_.RemoveFeed(feed_);
}

void FeedPlayer::Play(SourceOpener open, std::int64_t from_ms, bool loop) {
  std::lock_guard lock(mutex_);
  Cut();
  from_ms_ = from_ms;
  playing_ = true;
  worker_.Post(
      [this, asked = ++asked_, open = std::move(open), loop] { Start(asked, open, loop); });
}

void FeedPlayer::Stop() {
  std::lock_guard lock(mutex_);
  // Taken while playing_ still holds; afterwards PlaceLocked would give only the old start.
  from_ms_ = PlaceLocked();
  Cut();
  playing_ = false;
  // What waits to begin never will.
  begun_ = ++asked_;
}

void FeedPlayer::Cut() {
  // reading_ shares the reader's stop state, so a caller can stop it without touching reader_,
  // which the worker may be joining.
  reading_.request_stop();
  feed_.Cut();
}

bool FeedPlayer::Playing() const {
  std::lock_guard lock(mutex_);
  return playing_ && (begun_ != asked_ || !feed_.Finished());
}

bool FeedPlayer::Ended() const {
  std::lock_guard lock(mutex_);
  return playing_ && begun_ == asked_ && feed_.Finished();
}

std::int64_t FeedPlayer::PlaceMs() const {
  std::lock_guard lock(mutex_);
  return PlaceLocked();
}

std::int64_t FeedPlayer::PlaceLocked() const {
  if (!playing_ || begun_ != asked_) return from_ms_;
  // 66150 frames played put the place 1500 ms after from_ms_.
  return from_ms_ + feed_.PlayedFrames() * 1000 / kOutputRate;
}

void FeedPlayer::Start(unsigned asked, const SourceOpener& open, bool loop) {
  if (Superseded(asked)) return;
  // The opener may hand back the very source the old reader is using, so that reader is joined
  // first.
  reader_ = {};
  std::shared_ptr<SoundSource> source = open();
  const bool playable = source && output_.Open();
  std::lock_guard lock(mutex_);
  // Compared again because opening ran without the lock, and a newer command may have come
  // meanwhile.
  if (asked != asked_) return;
  if (!playable || !source->Seek(from_ms_ * source->Format().rate / 1000)) {
    // A play that cannot sound is begun with no frames, so that it no longer counts as waiting.
    return Begin(asked, 0);
  }
  Begin(asked, std::numeric_limits<std::int64_t>::max());
  source_ = std::move(source);
  reader_ = std::jthread([this, loop](std::stop_token stop) { Read(stop, *source_, loop); });
  reading_ = reader_.get_stop_source();
}

bool FeedPlayer::Superseded(unsigned asked) const {
  std::lock_guard lock(mutex_);
  return asked != asked_;
}

void FeedPlayer::Begin(unsigned asked, std::int64_t frames) {
  begun_ = asked;
  feed_.Begin(frames);
}

// Through one conversion to the output's format from start to end and round
// again, so that the seam of a loop is as smooth as the rest.
void FeedPlayer::Read(std::stop_token stop, SoundSource& source, bool loop) {
  const SoundLibraries& sdl = *Sound();
  const SoundFormat format = source.Format();
  const Stream stream(sdl.SDL_NewAudioStream(format.format, static_cast<Uint8>(format.channels),
                                             format.rate, AUDIO_S16SYS, 2, kOutputRate));
  if (!stream) return feed_.EndHere(stop);
  std::array<std::uint8_t, kBlockBytes> block;
  std::array<std::int16_t, kBlockBytes / 2> samples;
  bool heard = false;  // in this pass through the source
  for (;;) {
    const std::size_t got = source.Read(block);
    // Without heard, a loop over a source that gives no data could seek and read forever.
    if (got == 0 && loop && heard && source.Seek(0)) {
      heard = false;
      continue;
    }
    // An emptied or unreadable file ends the sound rather than going round.
    if (got == 0) sdl.SDL_AudioStreamFlush(stream.get());
    if (got > 0) sdl.SDL_AudioStreamPut(stream.get(), block.data(), static_cast<int>(got));
    heard = heard || got > 0;
    int bytes;
    while ((bytes = sdl.SDL_AudioStreamGet(stream.get(), samples.data(), sizeof samples)) > 0) {
      if (!feed_.Push(std::span(samples).first(static_cast<std::size_t>(bytes) / 2), stop)) return;
    }
    if (got == 0) return feed_.EndHere(stop);
  }
}

}  // namespace tk::mci
