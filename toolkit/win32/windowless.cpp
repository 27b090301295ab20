#include "toolkit/win32/windowless.h"

namespace tk::win32 {

void Outline::Paint(HDC dc) const {
  SetDCBrushColor(dc, colour_);
  FrameRect(dc, &bounds_, static_cast<HBRUSH>(GetStockObject(DC_BRUSH)));
}

}  // namespace tk::win32
