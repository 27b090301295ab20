#include "toolkit/posix/atomic_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <climits>

#include "toolkit/posix/folder_owner.h"

namespace tk::posix {
namespace {

struct TempFile {
  int fd = -1;
  std::string path;
};

// The reason the last call failed; some calls that fail (a write of no bytes)
// leave errno as it was.
int LastError() { return errno != 0 ? errno : EIO; }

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
    errno = 0;
    const ssize_t written = calls.write(fd, bytes.data(), bytes.size());
    if (written < 0 && errno == EINTR) continue;
    if (written <= 0) return false;
    bytes.remove_prefix(static_cast<std::size_t>(written));
  }
  return true;
}

// The rule the kernel applies when fs.protected_symlinks is on, kept here for
// the machines where it is off: in a sticky folder anyone may write into, a
// link is followed only when it belongs to the one who follows it or to the
// folder's owner. Anyone else's link there may have been planted to turn
// root's write onto a file of root's.
bool MayFollow(const std::string& link) {
  struct stat link_status;
  struct stat folder_status;
  if (::lstat(link.c_str(), &link_status) != 0) return false;
  if (::stat(FolderOf(link).c_str(), &folder_status) != 0) return false;
  constexpr mode_t kShared = S_ISVTX | S_IWOTH;
  return (folder_status.st_mode & kShared) != kShared || link_status.st_uid == ::geteuid() ||
         link_status.st_uid == folder_status.st_uid;
}

struct Target {
  std::string path;
  int error = 0;
};

// Where the bytes go: a symbolic link, or a chain of them, is followed to the
// file it names, so that the link stays as it is. Nothing for a chain that
// loops, or that passes a link the rule above does not follow.
Target FinalTarget(std::string path) {
  for (int links = 0; links < 40; ++links) {
    char target[PATH_MAX];
    const ssize_t length = ::readlink(path.c_str(), target, sizeof target);
    if (length < 0) return {path};  // no link: the file itself, or nothing yet
    if (static_cast<std::size_t>(length) >= sizeof target) return {{}, ENAMETOOLONG};
    if (!MayFollow(path)) return {{}, EACCES};
    const std::string_view name(target, static_cast<std::size_t>(length));
    const std::size_t slash = path.rfind('/');
    path = name.starts_with('/') || slash == std::string::npos
               ? std::string(name)
               : path.substr(0, slash + 1) + std::string(name);
  }
  return {{}, ELOOP};
}

// A file without a write bit is read-only, as Windows' read-only attribute is
// for every user: root, whom the permissions do not stop, leaves it alone too.
int WriteRefusal(const std::string& path, const struct stat& status) {
  if ((status.st_mode & 0222) == 0) return EACCES;
  return ::access(path.c_str(), W_OK) == 0 ? 0 : LastError();
}

// Root saving a user's file leaves it the user's. The permissions never carry
// the set-user-ID, set-group-ID or sticky bits: a program planted under the
// settings file's name would otherwise come out of root's save as a program
// that runs as root.
bool TakeOwnerAndPermissions(int fd, const struct stat& old) {
  struct stat now;
  if (::fstat(fd, &now) != 0) return false;
  if ((now.st_uid != old.st_uid || now.st_gid != old.st_gid) &&
      ::fchown(fd, old.st_uid, old.st_gid) != 0) {
    return false;
  }
  return ::fchmod(fd, old.st_mode & 0777) == 0;
}

// Makes the rename itself last through a power cut; the file is in place
// whether or not this succeeds.
void SyncFolderOf(const std::string& path) {
  const int fd = ::open(FolderOf(path).c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

}  // namespace

ReplaceResult ReplaceFile(const std::string& link, std::string_view bytes, const FileCalls& calls) {
  const Target target = FinalTarget(link);
  if (target.error != 0) return {target.error};
  const std::string& path = target.path;
  struct stat old;
  const bool replacing = ::stat(path.c_str(), &old) == 0;
  if (replacing) {
    if (const int refusal = WriteRefusal(path, old)) return {refusal};
  }
  // A replacement stays its owner's alone until it has the old file's owner
  // and permissions; a new file gets what the umask gives.
  const TempFile temp = CreateTemp(path, replacing ? 0600 : 0666);
  if (temp.fd < 0) return {LastError()};
  bool whole =
      WriteAll(temp.fd, bytes, calls) &&
      (replacing ? TakeOwnerAndPermissions(temp.fd, old) : TakeFolderOwner(temp.fd, temp.path)) &&
      ::fsync(temp.fd) == 0;
  int error = whole ? 0 : LastError();
  if (::close(temp.fd) != 0 && whole) error = LastError();
  if (error == 0 && calls.rename(temp.path.c_str(), path.c_str()) != 0) error = LastError();
  if (error != 0) {
    ::unlink(temp.path.c_str());
    return {error};
  }
  SyncFolderOf(path);
  return {};
}

}  // namespace tk::posix
