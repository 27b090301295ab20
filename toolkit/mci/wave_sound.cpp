#include "toolkit/mci/wave_sound.h"

#include <array>
#include <cstdint>
#include <limits>
#include <memory>

#include "toolkit/mci/media_libraries.h"

namespace tk::mci {
namespace {

constexpr std::size_t kBlockBytes = 16 * 1024;

struct StreamCloser {
  void operator()(SDL_AudioStream* stream) const { Sound()->SDL_FreeAudioStream(stream); }
};
using Stream = std::unique_ptr<SDL_AudioStream, StreamCloser>;

}  // namespace

WaveSound::WaveSound(AudioOutput& output, Worker& worker) : output_(output), worker_(worker) {
  output_.AddFeed(feed_);
}

WaveSound::~WaveSound() {
  {
    std::lock_guard lock(mutex_);
    Cut();
  }
  reader_ = {};
  output_.RemoveFeed(feed_);
}

void WaveSound::Play(const std::string& path, bool loop) {
  std::lock_guard lock(mutex_);
  Cut();
  worker_.Post([this, asked = ++asked_, path, loop] { Start(asked, path, loop); });
}

void WaveSound::Stop() {
  std::lock_guard lock(mutex_);
  Cut();
  ++asked_;
}

void WaveSound::Cut() {
  reading_.request_stop();
  feed_.Cut();
}

void WaveSound::Start(unsigned asked, const std::string& path, bool loop) {
  reader_ = {};
  std::optional<WaveFile> file = WaveFile::Open(path);
  if (!file || !output_.Open()) return;
  std::lock_guard lock(mutex_);
  if (asked != asked_) return;
  feed_.Begin(std::numeric_limits<std::int64_t>::max());
  reader_ = std::jthread([this, loop, file = std::move(*file)](std::stop_token stop) mutable {
    Read(stop, std::move(file), loop);
  });
  reading_ = reader_.get_stop_source();
}

// Through one conversion to the output's format from start to end and round
// again, so that the seam of a loop is as smooth as the rest.
void WaveSound::Read(std::stop_token stop, WaveFile file, bool loop) {
  const SoundLibraries& sdl = *Sound();
  const WaveFormat& format = file.Format();
  const Stream stream(sdl.SDL_NewAudioStream(format.format, static_cast<Uint8>(format.channels),
                                             format.rate, AUDIO_S16SYS, 2, 44100));
  if (!stream) return feed_.EndHere(stop);
  std::array<std::uint8_t, kBlockBytes> block;
  std::array<std::int16_t, kBlockBytes / 2> samples;
  bool heard = false;  // in this pass through the file
  for (;;) {
    const std::size_t got = file.Read(block);
    if (got == 0 && loop && heard) {
      file.Rewind();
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
