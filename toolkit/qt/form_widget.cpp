#include "toolkit/qt/form_widget.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QKeyEvent>

#include "toolkit/qt/form_backdrop.h"
#include "toolkit/qt/input.h"
#include "toolkit/qt/picture_widget.h"

namespace tk::qt {

FormWidget::FormWidget() : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint) {
  setMouseTracking(true);
  setAutoFillBackground(true);
}

void FormWidget::UseBackdrop() {
  // The backdrop covers the form: Qt fills no colour under it.
  setAutoFillBackground(false);
  backdrop_ = new FormBackdrop(this);
}

void FormWidget::resizeEvent(QResizeEvent* /*event*/) {
  if (backdrop_) backdrop_->setGeometry(rect());
}

bool FormWidget::event(QEvent* event) {
  // Keys come here from the control that has the focus, which ignores them,
  // or straight to the form. They are taken before QWidget sees them so that
  // Tab does not move the focus instead.
  if (event->type() == QEvent::KeyPress) {
    DeliverKey(handlers, *static_cast<QKeyEvent*>(event));
    return true;
  }
  return QWidget::event(event);
}

void FormWidget::closeEvent(QCloseEvent* event) {
  // Qt's own close would only hide the window and leave the program running
  // unseen; whether and how it goes is the program's to decide.
  event->ignore();
  if (close_request) close_request();
}

bool FormWidget::PassedToShapedChild(QMouseEvent& event) {
  const QPoint at = event.position().toPoint();
  auto* child = dynamic_cast<PictureWidget*>(childAt(at));
  if (!child || child->parentWidget() != Content() || !child->ShapeHolds(at)) return false;
  QMouseEvent mapped(event.type(), child->mapFromParent(event.position()), event.scenePosition(),
                     event.globalPosition(), event.button(), event.buttons(), event.modifiers(),
                     event.pointingDevice());
  QCoreApplication::sendEvent(child, &mapped);
  return true;
}

void FormWidget::mousePressEvent(QMouseEvent* event) {
  if (PassedToShapedChild(*event)) return;
  if (handlers.mouse_down) handlers.mouse_down(PressEvent(*event));
}

void FormWidget::mouseMoveEvent(QMouseEvent* event) {
  if (PassedToShapedChild(*event)) return;
  if (handlers.mouse_move) handlers.mouse_move(MoveEvent(*event));
}

}  // namespace tk::qt
