// The on-screen side of a visible picture box: a child widget of its form that
// shows the box's image and passes mouse input on.
#pragma once

#include <optional>

#include <QColor>
#include <QImage>
#include <QRect>
#include <QRegion>
#include <QWidget>

#include "toolkit/qt/device_scale.h"
#include "toolkit/toolkit.h"

class QPainter;

namespace tk::qt {

class PictureWidget final : public QWidget {
 public:
  // The image belongs to the box and outlives the widget; it holds the
  // widget's device pixels at this scale.
  PictureWidget(const QImage& image, QWidget* form, DeviceScale scale = DeviceScale());

  // Where the X server can shape windows: the widget gets a native window in
  // this shape whenever it is shown (a window made anew loses its shape, and
  // a native child made before its form is shown would not survive a change
  // of the form's flags). A shape that is the ellipse inscribed in a
  // rectangle is given in device pixels at a scale other than 1, finer than
  // a region of layout pixels.
  void SetWindowShape(const QRegion& shape, std::optional<QRect> ellipse = std::nullopt);
  // Whether a point of the form, in its pixels, lies in the shape this
  // widget's own window has.
  bool ShapeHolds(const QPoint& on_form) const;
  // Painting on the screen, the widget has no painter of Qt's.
  QPaintEngine* paintEngine() const override {
    return testAttribute(Qt::WA_PaintOnScreen) ? nullptr : QWidget::paintEngine();
  }

  // Whether a widget on the parent puts its image on the screen itself.
  static bool PaintsOnScreenOn(const QWidget* parent);

  InputHandlers handlers;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void Shape();
  // Where the controls drawn through the backing store beneath this widget
  // lie, in its own pixels.
  QRegion ControlsBeneath() const;
  void FillBesideDeviceShape(QPainter& painter, const QRegion& region, const QColor& form) const;

  const QImage& image_;
  DeviceScale scale_;
  std::optional<QRegion> shape_;
  std::optional<QRegion> device_shape_;
};

}  // namespace tk::qt
