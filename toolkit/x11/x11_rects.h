// A region as the X server takes rectangles: a QRegion's rectangles are in
// bands from the top, each band from the left, which is YXBanded order.
// Included after Qt's headers, which Xlib's macros (Bool, Status) would break.
#pragma once

#include <vector>

#include <QRegion>

#include <X11/Xlib.h>

namespace tk::qt {

std::vector<XRectangle> XRectanglesOf(const QRegion& region);

}  // namespace tk::qt
