// A line as Windows' LineTo draws it with a one-pixel pen: from the first
// point up to the last, which is left out.
#pragma once

#include <cstdint>

#include "toolkit/raster.h"

namespace tk::qt {

void DrawLine(const raster::View& image, int x1, int y1, int x2, int y2, std::uint32_t pixel);

}  // namespace tk::qt
