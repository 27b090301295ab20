#include "toolkit/qt/picture_widget.h"

#include <QPaintEvent>
#include <QPainter>

#include "toolkit/qt/form_backdrop.h"
#include "toolkit/qt/input.h"
#include "toolkit/qt/painter_scale.h"
#include "toolkit/x11/x11_screen_paint.h"
#include "toolkit/x11/x11_shape.h"

namespace tk::qt {

PictureWidget::PictureWidget(const QImage& image, QWidget* form, DeviceScale scale)
    : QWidget(form), image_(image), scale_(scale) {
  setMouseTracking(true);
  // On a backdrop the widget gets a window of its own, shaped, and puts its
  // image there itself: its pixels are then the image's alone, not copied
  // into the form's backing store as well. Where the server cannot shape
  // windows, a mask cuts the widget to shape, which only painting through
  // the backing store follows.
  const bool on_screen = PaintsOnScreenOn(form);
  if (on_screen) setAttribute(Qt::WA_PaintOnScreen);
  // The image covers the widget, so Qt need not clear it first. Drawn through
  // the store onto a backdrop, which the X server fills over where it is
  // exposed, the widget is drawn again with the backdrop, as a caption is.
  setAttribute(Qt::WA_OpaquePaintEvent, on_screen || !IsBackdrop(form));
}

bool PictureWidget::PaintsOnScreenOn(const QWidget* parent) {
  return IsBackdrop(parent) && CanShapeWindows() && PutsImagesAsTheyAre();
}

void PictureWidget::paintEvent(QPaintEvent* event) {
  if (testAttribute(Qt::WA_PaintOnScreen)) {
    // Beside the shape the server shows the backdrop, in the form's colour.
    PutOnScreen(*this, image_, scale_.Device(event->region()));
    return;
  }
  // Beside the shape the form's window shows what the shared backing store
  // holds there: the captions beneath the box, which Qt has just drawn, stay.
  const QRegion region = shape_ ? event->region() - (ControlsBeneath() - *shape_) : event->region();
  QPainter painter(this);
  PaintInLayoutPixels(painter, scale_.Ratio());
  // One rectangle at a time: under a clip of many rectangles Qt would blend
  // the copy span by span through its thread pool.
  for (const QRect& area : region) {
    painter.setClipRect(area);
    DrawDevicePixels(painter, image_, area, scale_);
  }
  if (!shape_) return;
  // The form's window shows what the shared backing store holds beside the
  // shape, the next time the form itself is put on the screen: elsewhere,
  // its colour.
  // One fill under the clip of all of it: that is thousands of rows at the
  // first paint, and seldom more than a few stars' pixels afterwards.
  const QColor form = parentWidget()->palette().color(QPalette::Window);
  if (device_shape_) {
    FillBesideDeviceShape(painter, region, form);
    return;
  }
  const QRegion beside = region - *shape_;
  if (beside.isEmpty()) return;
  painter.setClipRegion(beside);
  painter.fillRect(beside.boundingRect(), form);
}

QRegion PictureWidget::ControlsBeneath() const {
  QRegion beneath;
  // Lowest first: the controls before this widget lie beneath it.
  for (QObject* object : parentWidget()->children()) {
    if (object == this) break;
    const auto* control = qobject_cast<const QWidget*>(object);
    if (control && !control->isHidden() && !control->internalWinId()) {
      beneath += control->geometry();
    }
  }
  return beneath.translated(-pos());
}

void PictureWidget::FillBesideDeviceShape(QPainter& painter, const QRegion& region,
                                          const QColor& form) const {
  const QRegion beside = scale_.Device(region) - *device_shape_;
  if (beside.isEmpty()) return;
  // The clip and the fill are in the screen's pixels.
  PaintInDevicePixels(painter, scale_.Ratio());
  painter.setClipRegion(beside);
  painter.fillRect(beside.boundingRect(), form);
}

void PictureWidget::SetWindowShape(const QRegion& shape, std::optional<QRect> ellipse) {
  shape_ = shape;
  if (ellipse && !scale_.IsOne()) {
    device_shape_ = QRegion(scale_.Device(*ellipse), QRegion::Ellipse);
  }
  if (isVisible()) Shape();
}

bool PictureWidget::event(QEvent* event) {
  const bool done = QWidget::event(event);
  if (testAttribute(Qt::WA_PaintOnScreen)) SyncWindowAfter(*event, *this);
  return done;
}

bool PictureWidget::ShapeHolds(const QPoint& on_form) const {
  return shape_ && internalWinId() && shape_->contains(mapFromParent(on_form));
}

void PictureWidget::showEvent(QShowEvent* /*event*/) {
  if (shape_) Shape();
}

void PictureWidget::Shape() {
  if (device_shape_) {
    ShapeNativeChildInDevicePixels(*this, *device_shape_);
  } else {
    ShapeNativeChild(*this, *shape_);
  }
}

void PictureWidget::mousePressEvent(QMouseEvent* event) {
  if (handlers.mouse_down) handlers.mouse_down(PressEvent(*event));
}

void PictureWidget::mouseMoveEvent(QMouseEvent* event) {
  if (handlers.mouse_move) handlers.mouse_move(MoveEvent(*event));
}

}  // namespace tk::qt
