#include "toolkit/qt/form_backdrop.h"

#include <QEvent>
#include <QPaintEvent>

#include "toolkit/qt/device_scale.h"
#include "toolkit/x11/x11_screen_paint.h"

namespace tk::qt {

FormBackdrop::FormBackdrop(QWidget* form) : QWidget(form) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  setAttribute(Qt::WA_NativeWindow);
  setGeometry(form->rect());
  show();
}

bool FormBackdrop::event(QEvent* event) {
  const QEvent::Type type = event->type();
  // Painting on the screen from when the window is made and shown, not
  // before: Qt gives the children of a widget that paints on the screen, once
  // they are shown, windows of their own, and a caption with a window of its
  // own is moved by the X server at every step of the ticker, and lies over
  // the disc. The controls on the form are added before it is first shown,
  // but in a host's window the form's window is made before them.
  if (type == QEvent::WinIdChange || type == QEvent::Show) {
    setAttribute(Qt::WA_PaintOnScreen, internalWinId() != 0 && isVisible());
  }
  // A window made anew, or a new colour of the form, has the X server fill
  // the colour in.
  if (type == QEvent::WinIdChange || type == QEvent::PaletteChange || type == QEvent::Show) {
    SetWindowBackground(*this, palette().color(QPalette::Window));
  }
  const bool done = QWidget::event(event);
  SyncWindowAfter(*event, *this);
  return done;
}

void FormBackdrop::paintEvent(QPaintEvent* event) {
  const QRegion& region = event->region();
  // Where a control moved away, or what the server exposed (and filled).
  ClearOnScreen(*this, DeviceScale(devicePixelRatio()).Device(Bare(region)));
  // The controls drawn through the backing store into this window, which the
  // server has filled over where it exposed it, are drawn again.
  for (QWidget* control : DrawnThroughTheStore()) {
    const QRegion under = region & control->geometry();
    if (!under.isEmpty()) control->update(under.translated(-control->pos()));
  }
}

QRegion FormBackdrop::Bare(const QRegion& region) const {
  // Not where a control lies now, even one that was not there before: the
  // store may have put it on the screen already, before this paint, and it
  // would be gone until the next time the store is put on the screen. A
  // caption moving into the place its neighbour left would lose its first
  // columns for a frame.
  QRegion bare = region;
  for (const QWidget* control : DrawnThroughTheStore()) {
    const QRegion mask = control->mask();
    bare -= mask.isEmpty() ? QRegion(control->geometry())
                           : mask.translated(control->pos()) & control->geometry();
  }
  return bare;
}

std::vector<QWidget*> FormBackdrop::DrawnThroughTheStore() const {
  std::vector<QWidget*> controls;
  for (QObject* object : children()) {
    auto* control = qobject_cast<QWidget*>(object);
    if (control && !control->isHidden() && !control->internalWinId()) controls.push_back(control);
  }
  return controls;
}

bool IsBackdrop(const QWidget* widget) {
  return dynamic_cast<const FormBackdrop*>(widget) != nullptr;
}

}  // namespace tk::qt
