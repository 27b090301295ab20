// An image control: a child widget of its form that shows a built-in picture
// stretched to its own size and takes no input of its own.
#pragma once

#include <QImage>
#include <QPointer>
#include <QWidget>

#include "toolkit/toolkit.h"

namespace tk::qt {

class StretchImageWidget final : public QWidget {
 public:
  StretchImageWidget(QImage picture, QWidget* form);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QImage picture_;
};

class QtStretchImage final : public StretchImage {
 public:
  QtStretchImage(const StretchImageDesign& design, QWidget* form);
  void Move(double left, double top, double width, double height) override;

 private:
  QPointer<StretchImageWidget> widget_;
};

}  // namespace tk::qt
