// The Windows drawing and window calls, made as they are on the handles the
// core holds. A drawing call on a picture box's device context also tells the
// box, so that drawing without its persistent image shows at the next yield.
#pragma once

#include "toolkit/toolkit.h"
#include "toolkit/win32/box_registry.h"

namespace tk::win32 {

class Win32Gdi final : public Gdi {
 public:
  explicit Win32Gdi(const BoxRegistry& boxes) : boxes_(boxes) {}

  int BitBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy,
             std::uint32_t rop) override;
  int StretchBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, int sw, int sh,
                 std::uint32_t rop) override;
  int SetStretchBltMode(Hdc dc, int mode) override;
  Hrgn CreateEllipticRgn(int left, int top, int right, int bottom) override;
  int SetWindowRgn(Hwnd window, Hrgn region, bool redraw) override;
  int SetWindowPos(Hwnd window, Hwnd insert_after, int x, int y, int cx, int cy,
                   unsigned flags) override;

 private:
  // Where a copy of w by h from (sx, sy) of src to (x, y) changed the destination.
  RECT Copied(int x, int y, int w, int h, HDC src, int sx, int sy, std::uint32_t rop) const;

  const BoxRegistry& boxes_;
};

}  // namespace tk::win32
