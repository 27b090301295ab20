// A RIFF wave file read as it plays, a block at a time, from the start of its
// sound again as often as asked: uncompressed PCM of 8, 16, 24 or 32 bits or
// 32-bit floats, which is what PlaySound plays without a codec.
#pragma once

#include <SDL_audio.h>

#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace tk::mci {

struct WaveFormat {
  SDL_AudioFormat format;  // as the blocks come: 24-bit samples come as 32
  int channels;
  int rate;
};

class WaveFile {
 public:
  // Nothing for what is no regular file, or no wave file of those kinds.
  static std::optional<WaveFile> Open(const std::string& path);
  ~WaveFile();
  WaveFile(WaveFile&& other) noexcept;
  WaveFile& operator=(WaveFile&&) = delete;
  WaveFile(const WaveFile&) = delete;

  const WaveFormat& Format() const { return format_; }
  // The next whole frames into `block`; how many bytes, 0 at the end of the
  // sound or of the file, whichever comes first.
  std::size_t Read(std::span<std::uint8_t> block);
  // Back to the first frame.
  void Rewind() { at_ = 0; }

 private:
  WaveFile(int fd, WaveFormat format, int frame_bytes, std::int64_t start, std::int64_t size)
      : fd_(fd), format_(format), frame_bytes_(frame_bytes), start_(start), size_(size) {}

  int fd_;
  WaveFormat format_;
  int frame_bytes_;     // in the file
  std::int64_t start_;  // of the sound
  std::int64_t size_;   // of the sound, as the header gives it
  std::int64_t at_ = 0;
};

}  // namespace tk::mci
