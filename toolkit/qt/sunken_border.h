// The single border of a picture box or a label as Windows draws it in 3D: two
// pixels sunk into the surface around, shadow above and left, light below and
// right.
#pragma once

#include <QRect>

class QPainter;

namespace tk::qt {

inline constexpr int kSunkenBorder = 2;  // pixels on each side

// Draws it along the inside of `outer`.
void DrawSunkenBorder(QPainter& painter, const QRect& outer);

}  // namespace tk::qt
