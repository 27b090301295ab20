// Qt scales a painter by its device's pixel ratio from 1 up only: below 1 (a
// show laid out larger than the window it is drawn into) the painter draws
// the layout's pixels one to one onto the device's, too large, and a widget
// painted into its window's store too far from the window's corner. These
// set the painter's world transform for the rest, at any ratio, in place
// of any transform set before.
#pragma once

#include <QtGlobal>

#include "toolkit/qt/device_scale.h"

class QImage;
class QPainter;
class QRect;

namespace tk::qt {

// The painter draws in layout pixels, a ratio's device pixels each.
void PaintInLayoutPixels(QPainter& painter, qreal ratio);
// The painter draws in device pixels, whatever the ratio.
void PaintInDevicePixels(QPainter& painter, qreal ratio);

// Draws the image's device pixels under an area of layout pixels, each onto
// its own pixel of the screen, with the painter drawing in layout pixels.
void DrawDevicePixels(QPainter& painter, const QImage& image, const QRect& area,
                      const DeviceScale& scale);

}  // namespace tk::qt
