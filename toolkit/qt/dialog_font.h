// A font of the dialog's controls, with the substitutes the captions use.
#pragma once

#include <QFont>

#include "toolkit/dialog.h"

namespace tk::qt {

QFont DialogFont(const Font& font);

}  // namespace tk::qt
