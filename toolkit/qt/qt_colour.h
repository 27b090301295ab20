// Colours cross into Qt from the Windows COLORREF layout.
#pragma once

#include <QColor>

#include "toolkit/types.h"

namespace tk::qt {

inline QColor ToQColor(Colour colour) {
  return QColor::fromRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
}

}  // namespace tk::qt
