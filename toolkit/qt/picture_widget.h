// The on-screen side of a visible picture box: a child widget of its form that
// shows the box's image and passes mouse input on.
#pragma once

#include <optional>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QWidget>

#include "toolkit/qt/device_scale.h"
#include "toolkit/toolkit.h"

namespace tk::qt {

class PictureWidget final : public QWidget {
 public:
  // The image belongs to the box and outlives the widget; it holds the
  // widget's device pixels at this scale.
  PictureWidget(const QImage& image, QWidget* form, DeviceScale scale = DeviceScale());

  InputHandlers handlers;

  // Shows only the ellipse inscribed in the rectangle (a window region). At a
  // scale other than 1 its edge follows the device pixels, inside a mask of
  // layout pixels one larger, whose ring shows the form's colour.
  void ClipToEllipse(const QRect& ellipse);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  void ClipToFineEllipse(QPainter& painter, const QRect& area) const;

  const QImage& image_;
  DeviceScale scale_;
  std::optional<QRect> fine_ellipse_;
};

}  // namespace tk::qt
