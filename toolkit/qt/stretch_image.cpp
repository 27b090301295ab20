#include "toolkit/qt/stretch_image.h"

#include <QPainter>

#include "toolkit/numeric.h"
#include "toolkit/qt/pictures.h"

namespace tk::qt {
namespace {

int ToPixels(double pixels) { return static_cast<int>(num::RoundHalfEven(pixels)); }

}  // namespace

StretchImageWidget::StretchImageWidget(QImage picture, QWidget* form)
    : QWidget(form), picture_(std::move(picture)) {
  // Clicks and movement go on to the form, as over a control without handlers.
  setAttribute(Qt::WA_TransparentForMouseEvents);
  resize(picture_.size());
}

void StretchImageWidget::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // Without smoothing, as StretchBlt's COLORONCOLOR copies pixels.
  painter.drawImage(rect(), picture_);
}

QtStretchImage::QtStretchImage(const StretchImageDesign& design, QWidget* form) {
  if (!form) return;
  widget_ = new StretchImageWidget(BuiltInPicture(design.picture), form);
  widget_->show();
}

void QtStretchImage::Move(double left, double top, double width, double height) {
  if (!widget_) return;
  widget_->setGeometry(ToPixels(left), ToPixels(top), ToPixels(width), ToPixels(height));
}

}  // namespace tk::qt
