#include "toolkit/mci/audio_output.h"

#include <algorithm>

#include "toolkit/mci/media_libraries.h"

namespace tk::mci {
namespace {

constexpr int kRate = 44100;
constexpr int kStereo = 2;
// Some 46 ms at a time: small enough that a stop is heard at once.
constexpr int kChunkFrames = 2048;

// SDL's and its decoders' warnings would go to standard error; what fails is
// seen in what the calls return.
void IgnoreSdlMessage(void*, int, SDL_LogPriority, const char*) {}

bool OpenMixer() {
  const SoundLibraries* sdl = Sound();
  if (!sdl) return false;
  sdl->SDL_LogSetOutputFunction(IgnoreSdlMessage, nullptr);
  if (sdl->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  // No changes allowed: SDL converts, so the stream is always CD audio's format.
  if (sdl->Mix_OpenAudioDevice(kRate, AUDIO_S16SYS, kStereo, kChunkFrames, nullptr, 0) != 0) {
    sdl->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  sdl->Mix_AllocateChannels(0);
  return true;
}

}  // namespace

AudioOutput::~AudioOutput() {
  if (!open_.value_or(false)) return;
  const SoundLibraries& sdl = *Sound();
  sdl.Mix_SetPostMix(nullptr, nullptr);
  sdl.Mix_CloseAudio();
  sdl.Mix_Quit();
  sdl.SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool AudioOutput::Open() {
  if (!open_) {
    open_ = OpenMixer();
    if (*open_) Sound()->Mix_SetPostMix(&AudioOutput::MixFeeds, this);
    failed_ = !*open_;
  }
  return *open_;
}

void AudioOutput::AddFeed(PcmFeed& feed) {
  std::lock_guard lock(feeds_mutex_);
  feeds_.push_back(&feed);
}

void AudioOutput::RemoveFeed(PcmFeed& feed) {
  std::lock_guard lock(feeds_mutex_);
  std::erase(feeds_, &feed);
}

void AudioOutput::MixFeeds(void* self, std::uint8_t* stream, int bytes) {
  auto& output = *static_cast<AudioOutput*>(self);
  const std::span samples(reinterpret_cast<std::int16_t*>(stream),
                          static_cast<std::size_t>(bytes) / sizeof(std::int16_t));
  std::lock_guard lock(output.feeds_mutex_);
  for (PcmFeed* feed : output.feeds_) feed->MixInto(samples);
}

}  // namespace tk::mci
