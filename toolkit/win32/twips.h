// The screen's twips per pixel, and the dialog's places in twips as pixels.
#pragma once

#include "toolkit/dialog.h"
#include "toolkit/numeric.h"
#include "toolkit/win32/win32_api.h"

namespace tk::win32 {

struct TwipsPerPixel {
  int x = 15;
  int y = 15;
};

// Each value on its own to the nearest pixel, so that a control keeps its
// designed size in pixels wherever it sits.
inline int TwipsToPixels(double twips, int twips_per_pixel) {
  return static_cast<int>(num::RoundHalfEven(twips / twips_per_pixel));
}

inline RECT PlaceToPixels(const Place& place, TwipsPerPixel twips) {
  const int left = TwipsToPixels(place.left, twips.x);
  const int top = TwipsToPixels(place.top, twips.y);
  return {left, top, left + TwipsToPixels(place.width, twips.x),
          top + TwipsToPixels(place.height, twips.y)};
}

}  // namespace tk::win32
