// The on-screen side of a visible picture box: a child widget of its form that
// shows the box's image and passes mouse input on.
#pragma once

#include <QImage>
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

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;

 private:
  const QImage& image_;
  DeviceScale scale_;
};

}  // namespace tk::qt
