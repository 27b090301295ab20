// The mouse handlers of a dialog control called from Qt's mouse events, the
// click among them: the left button going down and up over the control.
#pragma once

#include <QMouseEvent>
#include <QWidget>

#include "toolkit/dialog.h"

namespace tk::qt {

class ControlInput {
 public:
  ControlHandlers handlers;

  void Pressed(const QMouseEvent& event);
  void Moved(const QMouseEvent& event);
  void Released(const QWidget& control, const QMouseEvent& event);

 private:
  bool left_down_ = false;
};

// A widget whose mouse events go to a control's handlers.
template <class Widget>
class MouseToHandlers : public Widget {
 public:
  using Widget::Widget;

  ControlInput input;

 protected:
  void mousePressEvent(QMouseEvent* event) override { input.Pressed(*event); }
  void mouseMoveEvent(QMouseEvent* event) override { input.Moved(*event); }
  void mouseReleaseEvent(QMouseEvent* event) override { input.Released(*this, *event); }
};

}  // namespace tk::qt
