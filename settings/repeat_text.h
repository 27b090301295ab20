// The texts of the settings dialog's repeat box: the list text of a track
// number and the reading of whatever the box holds when the settings are
// saved.
#pragma once

#include "toolkit/numeric.h"
#include "toolkit/types.h"

namespace orvella {

// The number's decimal digits, or the empty text for 0: 3 gives "3", 0 "".
tk::Text ListText(num::Integer track);

// The box's text as a track number, rounded half to even: "12" gives 12, 2.5
// gives 2, 3.5 gives 4. A text that is no number, the empty one included,
// gives 0, and so does a number a 16-bit integer cannot hold.
num::Integer RepeatOf(const tk::Text& text);

}  // namespace orvella
