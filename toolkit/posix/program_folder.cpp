#include "toolkit/posix/program_folder.h"

#include <limits.h>
#include <unistd.h>

#include <string>

namespace tk::posix {

Text ProgramFolder(const CodePage& code_page) {
  std::string path(PATH_MAX, '\0');
  const ssize_t length = ::readlink("/proc/self/exe", path.data(), path.size());
  if (length <= 0 || static_cast<std::size_t>(length) >= path.size()) return {};
  path.resize(static_cast<std::size_t>(length));
  return FolderOfProgram(path, code_page);
}

Text FolderOfProgram(std::string_view program_path, const CodePage& code_page) {
  if (!program_path.starts_with('/')) return {};
  const std::size_t slash = program_path.rfind('/');
  return code_page.DecodePath(program_path.substr(0, slash == 0 ? 1 : slash));
}

}  // namespace tk::posix
