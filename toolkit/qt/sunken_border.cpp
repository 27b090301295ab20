#include "toolkit/qt/sunken_border.h"

#include <QColor>
#include <QPainter>

namespace tk::qt {
namespace {

// Windows' 3D colours: shadow, dark shadow, highlight and light.
const QColor kShadow(128, 128, 128);
const QColor kDarkShadow(0, 0, 0);
const QColor kHighlight(255, 255, 255);
const QColor kLight(192, 192, 192);

void DrawEdge(QPainter& painter, const QRect& r, const QColor& top_left,
              const QColor& bottom_right) {
  painter.setPen(top_left);
  painter.drawLine(r.left(), r.top(), r.right() - 1, r.top());
  painter.drawLine(r.left(), r.top(), r.left(), r.bottom() - 1);
  painter.setPen(bottom_right);
  painter.drawLine(r.left(), r.bottom(), r.right(), r.bottom());
  painter.drawLine(r.right(), r.top(), r.right(), r.bottom());
}

}  // namespace

void DrawSunkenBorder(QPainter& painter, const QRect& outer) {
  DrawEdge(painter, outer, kShadow, kHighlight);
  DrawEdge(painter, outer.adjusted(1, 1, -1, -1), kDarkShadow, kLight);
}

}  // namespace tk::qt
