#include "toolkit/mci/wave_sound.h"

#include <fstream>

#include "toolkit/mci/file_check.h"
#include "toolkit/mci/mci_codes.h"
#include "toolkit/mci/media_libraries.h"

namespace tk::mci {
namespace {

constexpr int kChannel = 0;
constexpr int kForever = -1;

// PlaySound plays RIFF wave files only, though SDL_mixer would decode more.
bool IsWaveFile(const std::string& path) {
  char header[12] = {};
  std::ifstream(path, std::ios::binary).read(header, sizeof header);
  return std::string_view(header, 4) == "RIFF" && std::string_view(header + 8, 4) == "WAVE";
}

}  // namespace

bool WaveSound::Play(const std::string& path, bool loop) {
  Stop();
  if (CheckReadable(path) != kOk || !IsWaveFile(path) || !output_.Open()) return false;
  chunk_ = Sound()->Mix_LoadWAV(path.c_str());
  if (!chunk_) return false;
  if (Sound()->Mix_PlayChannel(kChannel, chunk_, loop ? kForever : 0) < 0) {
    Stop();
    return false;
  }
  return true;
}

void WaveSound::Stop() {
  if (!chunk_) return;
  const SoundLibraries& sdl = *Sound();
  sdl.Mix_HaltChannel(kChannel);
  sdl.Mix_FreeChunk(chunk_);
  chunk_ = nullptr;
}

}  // namespace tk::mci
