// Replaces a file's contents so that a crash, a full disk or a failed rename at
// any moment leaves either the old file or the new one, never a mixture: the
// bytes go to a new file in the same folder, which takes the old one's place by
// rename only once it is whole on disk.
#pragma once

#include <sys/types.h>
#include <unistd.h>

#include <cstddef>
#include <cstdio>
#include <string>
#include <string_view>

namespace tk::posix {

// The steps that can fail half way, for a test to put a failing one in place.
struct FileCalls {
  ssize_t (*write)(int fd, const void* data, std::size_t size) = ::write;
  int (*rename)(const char* from, const char* to) = ::rename;
};

// Whether the file was replaced, and if not, why: the errno of the step that
// failed, or EACCES for a file this rule refuses.
struct ReplaceResult {
  int error = 0;
  explicit operator bool() const { return error == 0; }
};

// A failure leaves the file as it was. A new file gets the permissions a
// newly created file gets, and the folder's owner and group when root makes
// it in a folder of another user's (see folder_owner.h); a replaced one
// keeps its owner, its group and its read, write and execute permissions,
// and loses any set-user-ID, set-group-ID or sticky bit. A file whose owner
// and group the user cannot give the new one, that may not be written, or
// that has no write permission for anyone, is not replaced. A symbolic link
// at the path stays: the file it leads to is replaced, except that a link in
// a sticky folder anyone may write into is followed only when it is the
// user's own or the folder owner's. The temporary file is named after that
// file with ".tmp-<pid>-<n>" added.
ReplaceResult ReplaceFile(const std::string& path, std::string_view bytes,
                          const FileCalls& calls = {});

}  // namespace tk::posix
