#include "toolkit/qt/monitor_cover.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QScreen>

namespace tk::qt {

QRegion CoverArea(const QRect& monitor, const QRect& show) {
  return QRegion(monitor).subtracted(QRegion(show));
}

MonitorCover::MonitorCover(QWidget& form, QScreen& screen)
    : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint | Qt::WindowStaysOnTopHint),
      form_(&form),
      monitor_(screen.geometry()) {
  setMouseTracking(true);
  setAutoFillBackground(true);
  QPalette palette = this->palette();
  palette.setColor(QPalette::Window, form.palette().color(QPalette::Window));
  setPalette(palette);
  setScreen(&screen);
  setGeometry(monitor_);
}

bool MonitorCover::KeepClearOf(const QRect& show) {
  const QRegion area = CoverArea(monitor_, show);
  if (area.isEmpty()) return false;
  if (area == QRegion(monitor_)) {
    clearMask();
  } else {
    setMask(area.translated(-monitor_.topLeft()));
  }
  showFullScreen();
  return true;
}

bool MonitorCover::event(QEvent* event) {
  if (!form_) return QWidget::event(event);
  switch (event->type()) {
    case QEvent::KeyPress: QCoreApplication::sendEvent(form_, event); return true;
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove: PassMouseOn(*static_cast<QMouseEvent*>(event)); return true;
    default: return QWidget::event(event);
  }
}

void MonitorCover::PassMouseOn(const QMouseEvent& event) {
  // The form's own handlers compare positions in its pixels, so a movement
  // from one monitor to another counts as one movement on the form.
  const QPointF at = form_->mapFromGlobal(event.globalPosition());
  QMouseEvent on_form(event.type(), at, at, event.globalPosition(), event.button(), event.buttons(),
                      event.modifiers(), event.pointingDevice());
  QCoreApplication::sendEvent(form_, &on_form);
}

}  // namespace tk::qt
