// A rectangle outline shape: a one-pixel line around its place, transparent
// inside, and no target for the mouse.
#pragma once

#include <QColor>
#include <QWidget>

namespace tk::qt {

class OutlineWidget final : public QWidget {
 public:
  OutlineWidget(const QColor& colour, QWidget* parent);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  QColor colour_;
};

}  // namespace tk::qt
