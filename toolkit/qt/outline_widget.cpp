#include "toolkit/qt/outline_widget.h"

#include <QPainter>

namespace tk::qt {

OutlineWidget::OutlineWidget(const QColor& colour, QWidget* parent)
    : QWidget(parent), colour_(colour) {
  setAttribute(Qt::WA_TransparentForMouseEvents);
}

void OutlineWidget::paintEvent(QPaintEvent* /*event*/) {
  QPainter painter(this);
  painter.setPen(colour_);
  // The rectangle's last pixels are its right column and bottom row.
  painter.drawRect(rect().adjusted(0, 0, -1, -1));
}

}  // namespace tk::qt
