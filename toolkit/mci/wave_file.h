// A RIFF wave file read as it plays, a block at a time, from the start of its
// sound again as often as asked: uncompressed PCM of 8, 16, 24 or 32 bits or
// 32-bit floats, which is what PlaySound plays without a codec.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/mci/sound_source.h"

namespace tk::mci {

// 24-bit samples come as 32.
class WaveFile final : public SoundSource {
 public:
  // Null for what is no regular file, or no wave file of those kinds.
  static std::unique_ptr<WaveFile> Open(const std::string& path);
  WaveFile(int fd, SoundFormat format, int frame_bytes, std::int64_t start, std::int64_t size)
      : fd_(fd), format_(format), frame_bytes_(frame_bytes), start_(start), size_(size) {}
  ~WaveFile() override;
  WaveFile(const WaveFile&) = delete;
  WaveFile& operator=(const WaveFile&) = delete;

  SoundFormat Format() const override { return format_; }
  std::size_t Read(std::span<std::uint8_t> block) override;
  bool Seek(std::int64_t frame) override;
  std::int64_t Frames() const override { return size_ / frame_bytes_; }

 private:
  int fd_;
  SoundFormat format_;
  int frame_bytes_;     // in the file
  std::int64_t start_;  // of the sound
  std::int64_t size_;   // of the sound, as the header gives it
  std::int64_t at_ = 0;
};

}  // namespace tk::mci
