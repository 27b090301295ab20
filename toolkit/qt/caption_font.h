// The fonts a label and a dialog's control ask for, with substitutes that
// show the same script.
#pragma once

#include <QFont>

#include "toolkit/dialog.h"
#include "toolkit/toolkit.h"

namespace tk::qt {

QFont CaptionFont(const LabelDesign& design);
QFont DialogFont(const Font& font);

}  // namespace tk::qt
