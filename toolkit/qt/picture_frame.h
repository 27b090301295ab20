// A picture box with a single border around a built-in picture, holding
// controls on the picture.
#pragma once

#include <QImage>
#include <QPointer>
#include <QSize>
#include <QWidget>

#include "toolkit/qt/picture_widget.h"
#include "toolkit/qt/qt_container.h"

namespace tk::qt {

class FrameWidget final : public QWidget {
 public:
  explicit FrameWidget(QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;
};

class QtPictureFrame final : public QtContainerOf<PictureFrame> {
 public:
  QtPictureFrame(const Container::FrameDesign& design, QWidget* parent, DialogContext context);

  Hwnd WindowHandle() override { return hwnd_; }

  FrameWidget* Widget() const { return frame_; }
  PictureWidget* PictureArea() const { return picture_area_; }

 protected:
  QWidget* Content() const override { return picture_area_; }

 private:
  QSize size_;      // layout pixels, empty when there is no such picture
  QImage picture_;  // device pixels
  QPointer<FrameWidget> frame_;
  QPointer<PictureWidget> picture_area_;
  Hwnd hwnd_;
};

}  // namespace tk::qt
