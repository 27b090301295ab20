#include "toolkit/qt/x11_screen_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QWidget>

// After Qt's headers, which its macros (Bool, Status) would break.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace tk::qt {
namespace {

Display* AppDisplay() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

}  // namespace

bool OnX11() { return AppDisplay() != nullptr; }

void PutOnScreen(const QWidget& widget, const QImage& image, const QRegion& device_region) {
  Display* display = AppDisplay();
  if (!display || !widget.internalWinId() || image.isNull()) return;
  const int screen = DefaultScreen(display);
  // The image's own 32-bit pixels, 0xffRRGGBB, are what a 24-bit true-colour
  // window takes: Xlib sends them without a copy of its own.
  XImage* put = XCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, 0,
                             const_cast<char*>(reinterpret_cast<const char*>(image.constBits())),
                             static_cast<unsigned>(image.width()),
                             static_cast<unsigned>(image.height()), 32,
                             static_cast<int>(image.bytesPerLine()));
  if (!put) return;
  const auto window = static_cast<::Window>(widget.internalWinId());
  for (const QRect& r : device_region & image.rect()) {
    XPutImage(display, window, DefaultGC(display, screen), put, r.x(), r.y(), r.x(), r.y(), static_cast<unsigned>(r.width()),
              static_cast<unsigned>(r.height()));
  }
  // The pixels are the image's: XDestroyImage must not free them.
  put->data = nullptr;
  XDestroyImage(put);
  XFlush(display);
}

void SyncWindowAfter(QEvent& event, const QWidget& widget) {
  if (event.type() != QEvent::UpdateRequest) return;
  QCoreApplication::postEvent(widget.window(), new QEvent(QEvent::UpdateRequest),
                              Qt::LowEventPriority);
}

void ClearOnScreen(const QWidget& widget, const QRegion& device_region) {
  Display* display = AppDisplay();
  if (!display || !widget.internalWinId()) return;
  for (const QRect& r : device_region) {
    XClearArea(display, widget.internalWinId(), r.x(), r.y(), static_cast<unsigned>(r.width()),
               static_cast<unsigned>(r.height()), False);
  }
  XFlush(display);
}

void SetWindowBackground(QWidget& widget, const QColor& colour) {
  Display* display = AppDisplay();
  if (!display || !widget.internalWinId()) return;
  // A true-colour pixel is the colour's own red, green and blue.
  XSetWindowBackground(display, widget.internalWinId(), colour.rgb() & 0xffffffu);
  XFlush(display);
}

}  // namespace tk::qt
