#include "toolkit/win32/gdi.h"

#include <algorithm>

#include "toolkit/win32/handles.h"

namespace tk::win32 {
namespace {

// A stretch with a negative width or height mirrors; it covers the same pixels.
RECT Destination(int x, int y, int w, int h) {
  return {std::min(x, x + w), std::min(y, y + h), std::max(x, x + w), std::max(y, y + h)};
}

// Whether the raster operation reads the source at all.
bool UsesSource(std::uint32_t rop) { return (((rop >> 2) ^ rop) & 0x330000) != 0; }

}  // namespace

// A copy leaves alone the pixels whose source lies beyond the source's image:
// a box's squares copied from a smaller one change only the part they share.
RECT Win32Gdi::Copied(int x, int y, int w, int h, HDC src, int sx, int sy,
                      std::uint32_t rop) const {
  RECT drawn = Destination(x, y, w, h);
  if (!UsesSource(rop)) return drawn;
  if (std::optional<RECT> source = boxes_.Image(src)) {
    OffsetRect(&*source, x - sx, y - sy);
    IntersectRect(&drawn, &drawn, &*source);
  }
  return drawn;
}

int Win32Gdi::BitBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy,
                     std::uint32_t rop) {
  const HDC to = FromHandle<HDC>(dst);
  const HDC from = FromHandle<HDC>(src);
  const int result = ::BitBlt(to, x, y, w, h, from, sx, sy, rop);
  boxes_.Drew(to, Copied(x, y, w, h, from, sx, sy, rop));
  return result;
}

int Win32Gdi::StretchBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, int sw,
                         int sh, std::uint32_t rop) {
  const HDC to = FromHandle<HDC>(dst);
  const int result = ::StretchBlt(to, x, y, w, h, FromHandle<HDC>(src), sx, sy, sw, sh, rop);
  boxes_.Drew(to, Destination(x, y, w, h));
  return result;
}

int Win32Gdi::SetStretchBltMode(Hdc dc, int mode) {
  return ::SetStretchBltMode(FromHandle<HDC>(dc), mode);
}

Hrgn Win32Gdi::CreateEllipticRgn(int left, int top, int right, int bottom) {
  return ToHandle(::CreateEllipticRgn(left, top, right, bottom));
}

int Win32Gdi::SetWindowRgn(Hwnd window, Hrgn region, bool redraw) {
  return ::SetWindowRgn(FromHandle<HWND>(window), FromHandle<HRGN>(region), redraw ? TRUE : FALSE);
}

// HWND_TOPMOST is (HWND)-1, the value of kHwndTopmost, so insert_after goes
// through as it is, and so do the SWP_ flags.
int Win32Gdi::SetWindowPos(Hwnd window, Hwnd insert_after, int x, int y, int cx, int cy,
                           unsigned flags) {
  return ::SetWindowPos(FromHandle<HWND>(window), FromHandle<HWND>(insert_after), x, y, cx, cy,
                        flags);
}

}  // namespace tk::win32
