// Why a sound file cannot be opened, before a decoder is asked.
#pragma once

#include <cstdint>
#include <string>

namespace tk::mci {

// kOk for a regular file that can be read; kErrFileNotFound, kErrInvalidFile
// (a folder, say) or kErrFileRead otherwise.
std::int32_t CheckReadable(const std::string& path);

}  // namespace tk::mci
