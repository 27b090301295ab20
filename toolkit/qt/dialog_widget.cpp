#include "toolkit/qt/dialog_widget.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>

namespace tk::qt {

DialogWidget::DialogWidget(const QImage& image)
    : QWidget(nullptr, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                           Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint),
      image_(image) {
  // The image covers the window, so Qt need not clear it first.
  setAttribute(Qt::WA_OpaquePaintEvent);
}

void DialogWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  painter.drawImage(event->rect().topLeft(), image_, event->rect());
}

void DialogWidget::closeEvent(QCloseEvent* event) {
  // Qt's own close would only hide the window; the program decides.
  event->ignore();
  if (close_request) close_request();
}

void DialogWidget::showEvent(QShowEvent* /*event*/) {
  if (shown_) return;
  shown_ = true;
  if (paint) paint();
}

void DialogWidget::resizeEvent(QResizeEvent* /*event*/) {
  if (resized) resized(size());
  if (shown_ && paint) paint();
}

// A key reaches the form when the control with the focus leaves it: an open
// drop-down list keeps Enter and Escape.
void DialogWidget::keyPressEvent(QKeyEvent* event) {
  const bool is_enter = event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter;
  const bool is_escape = event->key() == Qt::Key_Escape;
  if (is_enter && enter) {
    enter();
  } else if (is_escape && escape) {
    escape();
  } else {
    QWidget::keyPressEvent(event);
  }
}

}  // namespace tk::qt
