#include "toolkit/posix/file_reader.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

namespace tk::posix {
namespace {

class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

// Up to limit more bytes onto bytes; false on a read error.
bool ReadUpTo(int fd, std::size_t limit, std::string& bytes) {
  char buffer[64 * 1024];
  while (limit > 0) {
    const ssize_t got = ::read(fd, buffer, std::min(limit, sizeof buffer));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return false;
    if (got == 0) return true;
    bytes.append(buffer, static_cast<std::size_t>(got));
    limit -= static_cast<std::size_t>(got);
  }
  return true;
}

}  // namespace

FileContents ReadFileBytes(const std::string& path) {
  FileContents contents;
  // Non-blocking so that a pipe at the path does not wait for a writer.
  const Descriptor file(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
  if (file.get() < 0) {
    if (errno != ENOENT && errno != ENOTDIR) contents.state = FileState::kUnusable;
    return contents;
  }
  struct stat status;
  if (::fstat(file.get(), &status) != 0 || !S_ISREG(status.st_mode)) {
    contents.state = FileState::kUnusable;
    return contents;
  }
  contents.bytes.reserve(std::min(static_cast<std::size_t>(status.st_size), kMaxFileBytes));
  std::string beyond;
  if (!ReadUpTo(file.get(), kMaxFileBytes, contents.bytes) || !ReadUpTo(file.get(), 1, beyond)) {
    return {.state = FileState::kUnusable};
  }
  contents.state = FileState::kRead;
  contents.complete = beyond.empty();
  return contents;
}

}  // namespace tk::posix
