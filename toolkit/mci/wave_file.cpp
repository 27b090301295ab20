/*
 * Reads PCM and float samples out of RIFF/WAVE files. Opening walks the chunks until it has a
 * format and then the data, and hands the descriptor to the object, which closes it when
 * destroyed. Reads go by absolute offset from the data's start, so seeking only sets a position.
 * 24-bit samples are announced as 32-bit and widened while reading.
 */
#include "toolkit/mci/wave_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <optional>

namespace tk::mci {
namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kFloat = 3;
constexpr std::uint16_t kExtensible = 0xFFFE;

// Little-endian, from the last byte down: 44 AC gives 0xAC, then 0xAC44, which is 44100.
std::uint32_t Le(const std::uint8_t* p, int bytes) {
  std::uint32_t value = 0;
  for (int i = bytes - 1; i >= 0; --i) value = (value << 8) | p[i];
  return value;
}

// A short read counts as failure, which is also how the chunk walk ends at the end of the file.
bool ReadAt(int fd, std::int64_t at, std::span<std::uint8_t> bytes) {
  return ::pread(fd, bytes.data(), bytes.size(), at) == static_cast<ssize_t>(bytes.size());
}

std::optional<SoundFormat> FormatOf(const std::uint8_t* fmt, std::uint32_t size) {
  if (size < 16) return std::nullopt;
  std::uint16_t tag = static_cast<std::uint16_t>(Le(fmt, 2));
  // An extensible header keeps the actual format tag in the first two bytes of its subformat, at
  // offset 24, hence the 26 bytes needed.
  if (tag == kExtensible && size >= 26) tag = static_cast<std::uint16_t>(Le(fmt + 24, 2));
  const int channels = static_cast<int>(Le(fmt + 2, 2));
  const int rate = static_cast<int>(Le(fmt + 4, 4));
  const int bits = static_cast<int>(Le(fmt + 14, 2));
  if (channels < 1 || channels > 8 || rate < 1) return std::nullopt;
  if (tag == kFloat && bits == 32) return SoundFormat{AUDIO_F32LSB, channels, rate};
  if (tag != kPcm) return std::nullopt;
  switch (bits) {
    case 8: return SoundFormat{AUDIO_U8, channels, rate};
    case 16: return SoundFormat{AUDIO_S16LSB, channels, rate};
    // SDL has no packed 24-bit format, so these samples go out as 32-bit; Read does the widening.
    case 24:
    case 32: return SoundFormat{AUDIO_S32LSB, channels, rate};
    default: return std::nullopt;
  }
}

}  // namespace

std::unique_ptr<WaveFile> WaveFile::Open(const std::string& path) {
  // Non-blocking, so that a pipe under the name does not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status;
  std::array<std::uint8_t, 12> riff;
  // The non-blocking open can succeed on a pipe or a folder, so the file type is checked before
  // anything is read.
  if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode) || !ReadAt(fd, 0, riff) ||
      std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0) {
    ::close(fd);
    return nullptr;
  }
  std::optional<SoundFormat> format;
  int bits = 0;
  std::int64_t at = 12;
  std::array<std::uint8_t, 8> chunk;
  while (ReadAt(fd, at, chunk)) {
    const std::uint32_t size = Le(chunk.data() + 4, 4);
    at += 8;
    if (std::memcmp(chunk.data(), "fmt ", 4) == 0) {
      std::array<std::uint8_t, 40> fmt{};
      const std::uint32_t taken = std::min<std::uint32_t>(size, fmt.size());
      if (!ReadAt(fd, at, std::span(fmt).first(taken))) break;
      format = FormatOf(fmt.data(), taken);
      if (!format) break;
      bits = static_cast<int>(Le(fmt.data() + 14, 2));
    } else if (std::memcmp(chunk.data(), "data", 4) == 0) {
      if (!format) break;
      // Counted from the file's own bits, not from the announced format: 24-bit stereo gives 6
      // here, and Read knows by this that it must widen.
      const int frame_bytes = format->channels * bits / 8;
      // The header may claim more data than the file holds; the smaller of the two counts.
      const std::int64_t there = std::max<std::int64_t>(0, status.st_size - at);
      return std::make_unique<WaveFile>(fd, *format, frame_bytes, at,
                                        std::min<std::int64_t>(size, there));
    }
    // Chunks are padded to an even length: one of 5 bytes moves the walk on by 6.
    at += size + (size & 1);
  }
  ::close(fd);
  return nullptr;
}

WaveFile::~WaveFile() { ::close(fd_); }

bool WaveFile::Seek(std::int64_t frame) {
  // The end itself is a valid position.
  if (frame < 0 || frame > Frames()) return false;
  at_ = frame * frame_bytes_;
  return true;
}

std::size_t WaveFile::Read(std::span<std::uint8_t> block) {
  const bool widen = frame_bytes_ == format_.channels * 3;
  // 24-bit frames are read into the block's tail and widened to 32 bits.
  const std::size_t out_frame = widen ? static_cast<std::size_t>(format_.channels) * 4
                                      : static_cast<std::size_t>(frame_bytes_);
  const std::int64_t frames = std::min<std::int64_t>(
      static_cast<std::int64_t>(block.size() / out_frame), (size_ - at_) / frame_bytes_);
  if (frames <= 0) return 0;
  const std::size_t bytes = static_cast<std::size_t>(frames) * frame_bytes_;
  // For 24-bit stereo and an 800-byte block, 100 frames take 600 bytes, read in at offset 200.
  // Widening from the front then does not overwrite a sample before it is read. Without widening
  // the offset is 0.
  std::uint8_t* in = block.data() + (frames * out_frame - bytes);
  const ssize_t got = ::pread(fd_, in, bytes, start_ + at_);
  if (got <= 0) return 0;
  // A read that stops inside a frame is cut back to whole frames, and the position moves by those
  // alone, so the next read starts on a frame boundary.
  const std::size_t whole = static_cast<std::size_t>(got) / frame_bytes_ * frame_bytes_;
  at_ += static_cast<std::int64_t>(whole);
  if (!widen) {
    std::memmove(block.data(), in, whole);
    return whole;
  }
  const std::size_t samples = whole / 3;
  for (std::size_t i = 0; i < samples; ++i) {
    const std::uint8_t* s = in + i * 3;
    // The zero goes in as the lowest byte, which keeps sign and loudness: 0x123456 becomes
    // 0x12345600.
    const std::uint8_t wide[4] = {0, s[0], s[1], s[2]};
    std::memcpy(block.data() + i * 4, wide, 4);
  }
  // Counts the bytes put into the block, not those taken from the file: 600 read give 800.
  return samples * 4;
}

}  // namespace tk::mci
