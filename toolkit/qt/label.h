// A caption on a form, which takes the size of its text.
#pragma once

#include <QFont>
#include <QPointer>

#include "toolkit/qt/caption_widget.h"
#include "toolkit/toolkit.h"

namespace tk::qt {

class QtLabel final : public Label {
 public:
  // A label on a form that is gone keeps only its caption and width.
  QtLabel(const LabelDesign& design, QWidget* form);

  void SetCaption(const Text& caption) override;
  const Text& Caption() const override { return caption_; }
  float Left() const override { return left_; }
  void SetLeft(float left) override;
  float Width() const override { return static_cast<float>(width_); }

  CaptionWidget* Widget() const { return label_; }

 private:
  void Place();

  QFont font_;
  QPointer<CaptionWidget> label_;
  Text caption_;
  float left_;
  float top_;
  int width_ = 0;
};

}  // namespace tk::qt
