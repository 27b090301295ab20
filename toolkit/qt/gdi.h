// The Windows drawing and window calls on this backend's handles. Blits go
// straight between the boxes' images, since the data display makes thousands
// of small ones a frame.
#pragma once

#include <map>

#include <QRect>

#include "toolkit/qt/handles.h"
#include "toolkit/toolkit.h"

namespace tk::qt {

class QtGdi final : public Gdi {
 public:
  explicit QtGdi(Handles& handles) : handles_(handles) {}

  int BitBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy,
             std::uint32_t rop) override;
  int StretchBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, int sw, int sh,
                 std::uint32_t rop) override;
  int SetStretchBltMode(Hdc dc, int mode) override;
  Hrgn CreateEllipticRgn(int left, int top, int right, int bottom) override;
  int SetWindowRgn(Hwnd window, Hrgn region, bool redraw) override;
  // Supports what the saver asks for: HWND_TOPMOST on a form, without moving
  // or sizing it. Anything else fails and returns 0.
  int SetWindowPos(Hwnd window, Hwnd insert_after, int x, int y, int cx, int cy,
                   unsigned flags) override;

 private:
  Handles& handles_;
  // The rectangle of each elliptic region not yet handed over: a picture box
  // draws the ellipse's edge finer than a region of layout pixels can.
  std::map<Hrgn, QRect> ellipses_;
};

}  // namespace tk::qt
