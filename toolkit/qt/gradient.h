// GradientFill's rectangles on a 32-bit image, as Windows fills them: each
// covers its two vertices' bounding box without the right column and the
// bottom row; in vertical mode row y of a rectangle from top to bottom has
// the colour (top × (h − y) + bottom × y) / h of the 16-bit channels, taken
// to 8 bits by dropping the low byte. The horizontal and triangle modes are
// not drawn.
#pragma once

#include "toolkit/dialog.h"
#include "toolkit/raster.h"

namespace tk::qt {

// False, and nothing drawn, for another mode or a vertex index out of range.
bool GradientFill(const raster::View& image, const TriVertex* vertices, int vertex_count,
                  const GradientRect* rects, int rect_count, unsigned mode);

}  // namespace tk::qt
