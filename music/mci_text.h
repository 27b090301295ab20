// The texts that cross the MCI channel: fixed-length reply buffers, numbers
// written into commands and read from replies, and the mark of a failure.
#pragma once

#include <cstddef>
#include <optional>

#include "toolkit/types.h"

namespace orvella {

// A fixed-length text as it starts: `length` NUL characters.
inline tk::Text FixedText(std::size_t length) { return tk::Text(length, u'\0'); }

// The reply a platform wrote into a fixed-length text: what comes before the
// first NUL; the rest is left over from earlier calls.
tk::Text BeforeNul(const tk::Text& buffer);

// Decimal digits with a minus sign for a negative value, no blank, no leading
// zeros.
tk::Text Decimal(long value);

// Whether the text contains "ERR" once upper-cased: what every failure text of
// the channel contains.
bool ContainsErr(const tk::Text& text);

// A reply read as a number: blanks around it, an optional sign, and decimal
// digits with an optional fraction ("03" is 3, "2.5" is 2.5). Nothing for any
// other text, the empty one included, and for a number too large to hold.
std::optional<double> ReadNumber(const tk::Text& text);

// Whether the first characters of a fixed-length text are `word`, exactly.
bool StartsWith(const tk::Text& buffer, const tk::Text& word);

}  // namespace orvella
