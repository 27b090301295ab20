// The texts mciGetErrorStringA gives for the codes, as a Japanese system
// words them.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/types.h"

namespace tk::mci {

// Nothing for a code that has no text.
std::optional<Text> ErrorText(std::int32_t code);

}  // namespace tk::mci
