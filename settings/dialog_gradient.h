// The settings dialog's background: horizontal lines from black-blue at the
// top to a light grey-blue (220, 220, 250) in the middle and back, drawn on
// the form and showing as the frame around its backdrop picture.
#pragma once

#include "toolkit/dialog.h"

namespace orvella {

// One line across for every row y from 0 to the client height h, both
// included, in the colour (b, b, b + 30) with b = |sin(y / (h / 3.142))| x 220
// rounded half to even.
void PaintGradient(tk::DialogForm& form);

}  // namespace orvella
