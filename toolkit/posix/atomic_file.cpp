#include "toolkit/posix/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>
#include <optional>

namespace tk::posix {
namespace {

struct TempFile {
  int fd = -1;
  std::string path;
};

// Tries a few names, since one may be left over from a run that crashed.
TempFile CreateTemp(const std::string& target, mode_t mode) {
  const std::string stem = target + ".tmp-" + std::to_string(::getpid()) + "-";
  for (int n = 0; n < 100; ++n) {
    std::string path = stem + std::to_string(n);
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, mode);
    if (fd >= 0) return {fd, std::move(path)};
    if (errno != EEXIST) break;
  }
  return {};
}

bool WriteAll(int fd, std::string_view bytes, const FileCalls& calls) {
  while (!bytes.empty()) {
    const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// Where the bytes go: a symbolic link, or a chain of them, is followed to the
// file it names, so that the link stays as it is. Nothing for a chain that
// loops.
std::optional<std::string> FinalTarget(std::string path) {
  for (int links = 0; links < 40; ++links) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length < 0) return path;  // no link: the file itself, or nothing yet
    if (static_cast<std::size_t>(length) >= sizeof target) return std::nullopt;
    const std::string_view name(target, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    path = name.starts_with('/') || slash == std::string::npos
               ? std::string(name)
               : path.substr(0, slash + 1) + std::string(name);
  }
  return std::nullopt;
}

// A file without a write bit is read-only, as Windows' read-only attribute is
// for every user: root, whom the permissions do not stop, leaves it alone too.
bool MayWrite(const std::string& path, const struct stat& status) {
  return (status.st_mode & 0222) != 0 && ::access(path.c_str(), W_OK) == 0;
}

// Makes the rename itself last through a power cut; the file is in place
// whether or not this succeeds.
void SyncFolderOf(const std::string& path) {
  const std::size_t slash = path.rfind('/');
  const std::string folder =
      slash == std::string::npos ? "." : slash == 0 ? "/" : path.substr(0, slash);
  const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

bool ReplaceFile(const std::string& link, std::string_view bytes, const FileCalls& calls) {
  const std::optional<std::string> target = FinalTarget(link);
  if (!target) {
    errno = ELOOP;
    return false;
  }
  const std::string& path = *target;
  struct stat old;
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing && !MayWrite(path, old)) {
    errno = EACCES;
    return false;
  }
  const mode_t mode = replacing ? old.st_mode & 07777 : 0666;
  const TempFile temp = CreateTemp(path, mode);
  if (temp.fd < 0) return false;
  // The umask applied at creation must not change the permissions of a file
  // that is only being rewritten.
  bool whole = WriteAll(temp.fd, bytes, calls) && (!replacing || ::fchmod(temp.fd, mode) == 0) &&
               ::fsync(temp.fd) == 0;
  whole = ::close(temp.fd) == 0 && whole;
  if (!whole || calls.rename(temp.path.c_str(), path.c_str()) != 0) {
    ::unlink(temp.path.c_str());
    return false;
  }
  SyncFolderOf(path);
  return true;
}

}  // namespace tk::posix
