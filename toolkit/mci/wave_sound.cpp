#include "toolkit/mci/wave_sound.h"

#include "toolkit/mci/wave_file.h"

namespace tk::mci {

void WaveSound::Play(const std::string& path, bool loop) {
  player_.Play([path]() -> std::shared_ptr<SoundSource> { return WaveFile::Open(path); }, 0, loop);
}

}  // namespace tk::mci
