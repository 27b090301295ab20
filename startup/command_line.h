// Reading the command-line tail.
#pragma once

#include "toolkit/types.h"

namespace orvella {

// Upper case as the mode and file-type tests need it: only the Latin letters
// have a case that can turn into a switch or an extension.
char16_t AsciiUpper(char16_t c);

// The second character of the upper-cased tail, or 0 when the tail is
// shorter. It alone selects the mode.
char16_t SwitchCharacter(const tk::Text& tail);

// What a tail opens: the saver (with "S" or an empty tail), the preview
// ("P"), the settings dialog ("C"), or nothing, for a start that ends at once.
enum class Face { kSaver, kPreview, kDialog, kNone };
Face FaceOf(const tk::Text& tail);

}  // namespace orvella
