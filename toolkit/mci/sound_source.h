// A sound file read as it plays, a block of whole frames at a time, in its
// own format: what a feed player converts and plays.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <span>

namespace tk::mci {

struct SoundFormat {
  SDL_AudioFormat format;
  int channels;
  int rate;
};

class SoundSource {
 public:
  virtual ~SoundSource() = default;
  virtual SoundFormat Format() const = 0;
  // The next whole frames into `block`; how many bytes, 0 at the end of the
  // sound or when it can be read no further.
  virtual std::size_t Read(std::span<std::uint8_t> block) = 0;
  // To a frame from the start; false when it is beyond the end.
  virtual bool Seek(std::int64_t frame) = 0;
  // How many frames it holds, or -1 when that cannot be told.
  virtual std::int64_t Frames() const = 0;
};

}  // namespace tk::mci
