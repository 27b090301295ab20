// An image control: a picture at the top left of its place, drawn over its
// container, with the container's mouse events over it.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "toolkit/dialog.h"
#include "toolkit/qt/control_input.h"
#include "toolkit/qt/device_scale.h"

namespace tk::qt {

class ImageWidget final : public MouseToHandlers<QWidget> {
 public:
  // The picture belongs to the image control and outlives the widget; it
  // holds the device pixels of its plain size at this scale.
  ImageWidget(const QImage& picture, QWidget* parent, DeviceScale scale);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  const QImage& picture_;
  DeviceScale scale_;
};

class QtImage final : public Image {
 public:
  QtImage(const ImageDesign& design, QWidget* parent, const QRect& pixels, DeviceScale scale);

  void SetPictureFrom(const Image& other) override;
  void SetHandlers(ControlHandlers handlers) override;

  const QImage& Picture() const { return picture_; }
  ImageWidget* Widget() const { return widget_; }

 private:
  QImage picture_;
  QPointer<ImageWidget> widget_;
};

}  // namespace tk::qt
