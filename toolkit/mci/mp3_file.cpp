#include "toolkit/mci/mp3_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>

namespace tk::mci {
namespace {

constexpr long kResyncBytes = 1 << 20;

// What a file of MPEG audio starts with: an ID3v2 tag, or a frame's sync.
bool StartsAsMpegAudio(int fd) {
  std::array<unsigned char, 3> start{};
  if (::pread(fd, start.data(), start.size(), 0) != static_cast<ssize_t>(start.size())) {
    return false;
  }
  const bool tag = start[0] == 'I' && start[1] == 'D' && start[2] == '3';
  return tag || (start[0] == 0xFF && (start[1] & 0xE0) == 0xE0);
}

// 16-bit samples at any rate the decoder gives, one or two channels.
mpg123_handle* NewDecoder(const Mp3Libraries& mpg) {
  mpg123_handle* decoder = mpg.mpg123_new(nullptr, nullptr);
  if (!decoder) return nullptr;
  mpg.mpg123_param(decoder, MPG123_ADD_FLAGS, MPG123_QUIET, 0);
  // Past a damaged stretch of some size, to what follows it.
  mpg.mpg123_param(decoder, MPG123_RESYNC_LIMIT, kResyncBytes, 0);
  mpg.mpg123_format_none(decoder);
  const long* rates = nullptr;
  std::size_t count = 0;
  mpg.mpg123_rates(&rates, &count);
  for (std::size_t i = 0; i < count; ++i) {
    mpg.mpg123_format(decoder, rates[i], MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
  }
  return decoder;
}

}  // namespace

std::unique_ptr<Mp3File> Mp3File::Open(const std::string& path) {
  const Mp3Libraries* mpg = Mp3();
  if (!mpg) return nullptr;
  // Non-blocking, so that a pipe under the name does not wait for a writer.
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return nullptr;
  struct stat status;
  mpg123_handle* decoder = nullptr;
  long rate = 0;
  int channels = 0;
  int encoding = 0;
  if (::fstat(fd, &status) == 0 && S_ISREG(status.st_mode) && StartsAsMpegAudio(fd) &&
      (decoder = NewDecoder(*mpg)) && mpg->mpg123_open_fd(decoder, fd) == MPG123_OK &&
      mpg->mpg123_getformat(decoder, &rate, &channels, &encoding) == MPG123_OK) {
    return std::make_unique<Mp3File>(fd, decoder,
                                     SoundFormat{AUDIO_S16SYS, channels, static_cast<int>(rate)});
  }
  if (decoder) mpg->mpg123_delete(decoder);
  ::close(fd);
  return nullptr;
}

Mp3File::~Mp3File() {
  mpg_.mpg123_close(decoder_);
  mpg_.mpg123_delete(decoder_);
  ::close(fd_);
}

std::size_t Mp3File::Read(std::span<std::uint8_t> block) {
  std::size_t done = 0;
  // Damaged data can read as a frame of another format: the decoder says so,
  // and the file's own frames follow in its own format again. Blocks of no
  // samples are passed over, a few at a time.
  for (int tries = 0; tries < 64 && done == 0; ++tries) {
    const int result = mpg_.mpg123_read(decoder_, block.data(), block.size(), &done);
    if (result == MPG123_DONE) break;
    if (result != MPG123_OK && result != MPG123_NEW_FORMAT) return 0;
  }
  const std::size_t frame = static_cast<std::size_t>(format_.channels) * 2;
  return done / frame * frame;
}

bool Mp3File::Seek(std::int64_t frame) {
  return mpg_.mpg123_seek(decoder_, static_cast<off_t>(frame), SEEK_SET) >= 0;
}

std::int64_t Mp3File::Frames() const {
  const off_t length = mpg_.mpg123_length(decoder_);
  return length < 0 ? -1 : length;
}

}  // namespace tk::mci
