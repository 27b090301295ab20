#include "toolkit/x11/x11_shape.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>

#include <vector>

// After Qt's headers, which its macros (Bool, Status) would break.
#include <X11/Xlib.h>
#include <X11/extensions/shape.h>

#include "toolkit/x11/x11_rects.h"

namespace tk::qt {
namespace {

Display* AppDisplay() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

}  // namespace

bool CanShapeWindows() {
  static const bool available = [] {
    Display* display = AppDisplay();
    int event_base = 0;
    int error_base = 0;
    return display && XShapeQueryExtension(display, &event_base, &error_base);
  }();
  return available;
}

void ShapeNativeChild(QWidget& widget, const QRegion& shape) {
  widget.winId();
  // Qt hands the region to the server as the window's shape, scaled to the
  // screen's pixels; the widget itself knows of no mask and paints plainly.
  widget.windowHandle()->setMask(shape);
}

void ShapeNativeChildInDevicePixels(QWidget& widget, const QRegion& shape) {
  Display* display = AppDisplay();
  if (!display) return;
  const XWindow window = widget.winId();
  std::vector<XRectangle> rects = XRectanglesOf(shape);
  XShapeCombineRectangles(display, window, ShapeBounding, 0, 0, rects.data(),
                          static_cast<int>(rects.size()), ShapeSet, YXBanded);
  XFlush(display);
}

QRegion WindowShape(Display* display, XWindow window) {
  int count = 0;
  int ordering = 0;
  XRectangle* rects = XShapeGetRectangles(display, window, ShapeBounding, &count, &ordering);
  QRegion shape;
  for (int i = 0; i < count; ++i) {
    shape += QRect(rects[i].x, rects[i].y, rects[i].width, rects[i].height);
  }
  if (rects) XFree(rects);
  return shape;
}

}  // namespace tk::qt
