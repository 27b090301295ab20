#include "toolkit/qt/picture_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QPainterPath>
#include <QRegion>

#include "toolkit/qt/input.h"

namespace tk::qt {

PictureWidget::PictureWidget(const QImage& image, QWidget* form, DeviceScale scale)
    : QWidget(form), image_(image), scale_(scale) {
  // The image covers the widget, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
  setMouseTracking(true);
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  if (scale_.IsOne()) {
    painter.drawImage(event->rect().topLeft(), image_, event->rect());
    return;
  }
  if (fine_ellipse_) ClipToFineEllipse(painter, event->rect());
  // The device pixels under the area, each onto its own pixel of the screen:
  // the painter's own scale maps the layout rectangle back onto them.
  const QRect device = scale_.Device(event->rect()) & image_.rect();
  const double ratio = scale_.Ratio();
  painter.drawImage(QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                           device.height() / ratio),
                    image_, device);
}

void PictureWidget::ClipToFineEllipse(QPainter& painter, const QRect& area) const {
  // The ring of the mask outside the ellipse shows the form.
  painter.fillRect(area, parentWidget() ? parentWidget()->palette().window() : Qt::black);
  // Without antialiasing the clip takes whole device pixels, as a region does.
  QPainterPath edge;
  edge.addEllipse(QRectF(*fine_ellipse_));
  painter.setClipPath(edge, Qt::IntersectClip);
}

void PictureWidget::ClipToEllipse(const QRect& ellipse) {
  if (scale_.IsOne()) {
    setMask(QRegion(ellipse, QRegion::Ellipse));
    return;
  }
  fine_ellipse_ = ellipse;
  setMask(QRegion(ellipse.adjusted(-1, -1, 1, 1), QRegion::Ellipse));
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (handlers.mouse_down) handlers.mouse_down(PressEvent(*event));
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  if (handlers.mouse_move) handlers.mouse_move(MoveEvent(*event));
}

}  // namespace tk::qt
