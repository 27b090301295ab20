#include "toolkit/mci/file_check.h"

#include <fcntl.h>
#include <unistd.h>

#include <filesystem>

#include "toolkit/mci/mci_codes.h"

namespace tk::mci {

std::int32_t CheckReadable(const std::string& path) {
  std::error_code error;
  const auto status = std::filesystem::status(path, error);
  if (!std::filesystem::exists(status)) return kErrFileNotFound;
  if (!std::filesystem::is_regular_file(status)) return kErrInvalidFile;
  const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return kErrFileRead;
  ::close(fd);
  return kOk;
}

}  // namespace tk::mci
