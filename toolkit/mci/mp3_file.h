// An MP3 file decoded by libmpg123 as it plays, told to keep its notes about
// damaged frames to itself (SDL_mixer's decoder leaves libmpg123 writing them
// on standard error).
#pragma once

#include <memory>
#include <string>

#include "toolkit/mci/media_libraries.h"
#include "toolkit/mci/sound_source.h"

namespace tk::mci {

class Mp3File final : public SoundSource {
 public:
  // Null for what is no regular file, or does not start as MPEG audio does
  // (with an ID3 tag or a frame), or cannot be decoded.
  static std::unique_ptr<Mp3File> Open(const std::string& path);
  Mp3File(int fd, mpg123_handle* decoder, SoundFormat format)
      : fd_(fd), decoder_(decoder), format_(format) {}
  ~Mp3File() override;
  Mp3File(const Mp3File&) = delete;
  Mp3File& operator=(const Mp3File&) = delete;

  SoundFormat Format() const override { return format_; }
  std::size_t Read(std::span<std::uint8_t> block) override;
  bool Seek(std::int64_t frame) override;
  std::int64_t Frames() const override;

 private:
  int fd_;
  mpg123_handle* decoder_;
  SoundFormat format_;
  // A file made only with the library, so it is there.
  const Mp3Libraries& mpg_ = *Mp3();
};

}  // namespace tk::mci
