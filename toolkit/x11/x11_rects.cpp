/*
 * Copies a region's rectangles, in their order, into Xlib's 16-bit form: positions must fit -32768
 * to 32767, and an empty region gives an empty vector.
 */
#include "toolkit/x11/x11_rects.h"

namespace tk::qt {

std::vector<XRectangle> XRectanglesOf(const QRegion& region) {
  std::vector<XRectangle> rects;
  rects.reserve(static_cast<std::size_t>(region.rectCount()));
  for (const QRect& r : region) {
    rects.push_back({static_cast<short>(r.x()), static_cast<short>(r.y()),
                     static_cast<unsigned short>(r.width()),
                     static_cast<unsigned short>(r.height())});
  }
  return rects;
}

}  // namespace tk::qt
