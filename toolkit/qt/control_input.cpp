#include "toolkit/qt/control_input.h"

#include "toolkit/qt/input.h"

namespace tk::qt {

void ControlInput::Pressed(const QMouseEvent& event) {
  if (event.button() == Qt::LeftButton) left_down_ = true;
  if (handlers.mouse_down) handlers.mouse_down(PressEvent(event));
}

void ControlInput::Moved(const QMouseEvent& event) {
  if (handlers.mouse_move) handlers.mouse_move(MoveEvent(event));
}

void ControlInput::Released(const QWidget& control, const QMouseEvent& event) {
  // The button that went up, as the press reports the one that went down.
  if (handlers.mouse_up) handlers.mouse_up(PressEvent(event));
  if (event.button() != Qt::LeftButton || !left_down_) return;
  left_down_ = false;
  if (control.rect().contains(event.position().toPoint()) && handlers.click) handlers.click();
}

}  // namespace tk::qt
