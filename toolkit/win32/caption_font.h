// The font of a label or a control, as the toolkit the saver was made on
// makes it from its font name, size, character set and style.
#pragma once

#include "toolkit/toolkit.h"
#include "toolkit/win32/win32_api.h"

namespace tk::win32 {

// The caller owns the font. Windows picks a font of the same character set
// when it has none of this name.
HFONT CreateCaptionFont(const Font& font);
HFONT CreateCaptionFont(const LabelDesign& design);

}  // namespace tk::win32
