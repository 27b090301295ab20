// Twips, the unit forms are placed in, and the screen pixels they stand for.
#pragma once

#include <QRect>

#include "toolkit/dialog.h"
#include "toolkit/numeric.h"

namespace tk::qt {

struct TwipsPerPixel {
  int x = 15;
  int y = 15;

  int PixelsX(double twips) const { return Nearest(twips / x); }
  int PixelsY(double twips) const { return Nearest(twips / y); }
  // A control's place: each value to the nearest pixel.
  QRect Pixels(const Place& place) const {
    return {PixelsX(place.left), PixelsY(place.top), PixelsX(place.width), PixelsY(place.height)};
  }
  // A rectangle to draw: each edge to the nearest pixel, so that rectangles
  // that meet in twips meet in pixels.
  QRect Edges(double left, double top, double width, double height) const {
    const int l = PixelsX(left);
    const int t = PixelsY(top);
    return {l, t, PixelsX(left + width) - l, PixelsY(top + height) - t};
  }

 private:
  static int Nearest(double pixels) { return static_cast<int>(num::RoundHalfEven(pixels)); }
};

}  // namespace tk::qt
