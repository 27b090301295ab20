// What a command gives back: its code and, on success, its reply text.
#pragma once

#include <cstdint>
#include <string>

#include "toolkit/mci/mci_codes.h"

namespace tk::mci {

struct Reply {
  std::int32_t code = kOk;
  std::string text;  // ASCII: numbers, places and modes
};

inline Reply Failure(std::int32_t code) { return {code, {}}; }

}  // namespace tk::mci
