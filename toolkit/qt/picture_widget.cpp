#include "toolkit/qt/picture_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "toolkit/qt/input.h"
#include "toolkit/qt/x11_shape.h"

namespace tk::qt {

PictureWidget::PictureWidget(const QImage& image, QWidget* form) : QWidget(form), image_(image) {
  // The image covers the widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  // One rectangle at a time: under a clip of many rectangles Qt would blend
  // the copy span by span through its thread pool.
  for (const QRect& area : event->region()) {
    painter.setClipRect(area);
    painter.drawImage(area.topLeft(), image_, area);
  }
  if (!shape_) return;
  // The form's window shows what the shared backing store holds beside the
  // shape, the next time the form itself is put on the screen: its colour.
  // One fill under the clip of all of it: that is thousands of rows at the
  // first paint, and seldom more than a few stars' pixels afterwards.
  const QRegion beside = event->region() - *shape_;
  if (beside.isEmpty()) return;
  painter.setClipRegion(beside);
  painter.fillRect(beside.boundingRect(), parentWidget()->palette().color(QPalette::Window));
}

void PictureWidget::SetWindowShape(const QRegion& shape) {
  shape_ = shape;
  if (isVisible()) ShapeNativeChild(*this, shape);
}

bool PictureWidget::ShapeHolds(const QPoint& on_form) const {
  return shape_ && internalWinId() && shape_->contains(mapFromParent(on_form));
}

void PictureWidget::showEvent(QShowEvent* /*event*/) {
  if (shape_) ShapeNativeChild(*this, *shape_);
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (handlers.mouse_down) handlers.mouse_down(PressEvent(*event));
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  if (handlers.mouse_move) handlers.mouse_move(MoveEvent(*event));
}

}  // namespace tk::qt
