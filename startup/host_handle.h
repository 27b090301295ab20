// The host's window handle on a preview's command line.
#pragma once

#include "toolkit/types.h"

namespace orvella {

// The decimal number the tail holds from its fourth character on (blanks
// before it skipped, a sign and a fraction allowed, reading stopped at the
// first character that cannot continue it), rounded to the nearest integer,
// ties to even. 0 when there is no number or it does not fit a 32-bit handle.
tk::Hwnd HostWindowHandle(const tk::Text& tail);

}  // namespace orvella
