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

// False when the file was left as it was. A new file gets the permissions a
// newly created file gets; a replaced one keeps its own. A file that may not
// be written, or that has no write permission for anyone, is not replaced. A
// symbolic link at the path stays: the file it leads to is replaced. The
// temporary file is named after that file with ".tmp-<pid>-<n>" added.
// After a failure errno says why.
bool ReplaceFile(const std::string& path, std::string_view bytes, const FileCalls& calls = {});

}  // namespace tk::posix
