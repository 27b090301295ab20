// Window shapes through the X Shape extension, which is what a window region
// is on X11: the server itself draws a shaped window only inside its shape
// and sends it input only there, so what the program puts on the window is a
// plain rectangle and no mask has to be painted through.
#pragma once

#include <QRegion>

#include "toolkit/x11/x11_windows.h"

class QWidget;

namespace tk::qt {

// Whether the X server can shape windows (false off X11).
bool CanShapeWindows();
// Gives a shown child widget a native window of its own, shaped to the region
// in its own pixels.
void ShapeNativeChild(QWidget& widget, const QRegion& shape);
// The same with the region in the device pixels of its window, which on a
// scaled screen draws an edge finer than a region of layout pixels.
void ShapeNativeChildInDevicePixels(QWidget& widget, const QRegion& shape);

// The window's bounding shape as the X server holds it (its input goes no
// further); a window never shaped has its own rectangle.
QRegion WindowShape(Display* display, XWindow window);

}  // namespace tk::qt
