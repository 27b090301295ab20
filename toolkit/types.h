// Values that cross between the core and a window toolkit backend. Handles are
// opaque integers so that a Win32 backend can pass its HWND/HDC/HRGN straight
// through and the other backends can hand out numbers of their own.
#pragma once

#include <cstdint>
#include <string>

namespace tk {

using Handle = std::int64_t;
using Hwnd = Handle;
using Hdc = Handle;
using Hrgn = Handle;

// A RECT: screen or client pixels, right and bottom excluded.
struct Rect {
  std::int32_t left = 0;
  std::int32_t top = 0;
  std::int32_t right = 0;
  std::int32_t bottom = 0;
  bool operator==(const Rect&) const = default;
};

// A colour as the Windows COLORREF lays it out: 0x00BBGGRR.
using Colour = std::uint32_t;

constexpr Colour Rgb(int r, int g, int b) {
  return static_cast<Colour>((r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16));
}
constexpr int RedOf(Colour c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(Colour c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(Colour c) { return static_cast<int>((c >> 16) & 0xFF); }

// Text is held as UTF-16, as the system the saver was made for holds it; a
// backend converts at its own edge (UTF-8 for X11, the ANSI code page for the
// Windows "A" calls).
using Text = std::u16string;

// The raster operation and stretch mode the scenes use, with their Windows values.
constexpr std::uint32_t kSrcCopy = 0x00CC0020;
constexpr int kColorOnColor = 3;

// SetWindowPos arguments, with their Windows values.
constexpr Hwnd kHwndTopmost = -1;
constexpr unsigned kSwpNoSize = 0x0001;
constexpr unsigned kSwpNoMove = 0x0002;
constexpr unsigned kSwpNoActivate = 0x0010;

// Mouse buttons as the form events report them.
constexpr int kLeftButton = 1;
constexpr int kRightButton = 2;
constexpr int kMiddleButton = 4;

}  // namespace tk
