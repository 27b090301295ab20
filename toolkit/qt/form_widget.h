// The window of a form: a frameless top-level widget that takes every key
// pressed anywhere in it (the toolkit's key preview) and its own mouse input.
#pragma once

#include <QWidget>

#include <functional>

#include "toolkit/toolkit.h"

namespace tk::qt {

class FormWidget final : public QWidget {
 public:
  FormWidget();

  // Gives the form a backdrop for its controls (on X11).
  void UseBackdrop();
  // What the form's controls go on: the backdrop, or the form itself.
  QWidget* Content() { return backdrop_ ? backdrop_ : this; }

  InputHandlers handlers;
  // A close asked for from outside (the window manager's close): the window
  // stays until the program unloads it.
  std::function<void()> close_request;

 protected:
  bool event(QEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void mouseMoveEvent(QMouseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  // Under the pointer grab the X server reports all input to the form's own
  // window, and Qt passes none of it to a child with a window of its own: the
  // form hands it to a shaped child under the pointer. True when it did.
  bool PassedToShapedChild(QMouseEvent& event);

  QWidget* backdrop_ = nullptr;
};

}  // namespace tk::qt
