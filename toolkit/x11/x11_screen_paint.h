// Painting straight on X windows, for widgets with windows of their own that
// paint on the screen (Qt::WA_PaintOnScreen) rather than through Qt's backing
// store.
#pragma once

#include <QColor>
#include <QSize>

class QEvent;
class QImage;
class QRegion;
class QWidget;

namespace tk::qt {

// Whether the screen takes an RGB32 image's pixels as they are: 24-bit true
// colour, red, green and blue in the image's order. Elsewhere the pixels go
// through Qt's backing store, which converts them.
bool PutsImagesAsTheyAre();

// An RGB32 image whose pixels the X server reads straight from memory shared
// with it (MIT-SHM), where it can, as Qt's own backing store does; otherwise
// a plain image.
QImage SharedImage(const QSize& size);

// Puts the image's pixels under the region, which is in the image's own
// pixels, on the widget's window, the image's corner at the window's.
void PutOnScreen(const QWidget& widget, const QImage& image, const QRegion& device_region);
// Has the widget's window sync its backing store, after the widget, which
// paints on the screen, was updated: Qt 6.4 takes the update request the
// widget was posted for the window's own and sends the window none until it
// is served, so the captions painted through the store would stop.
void SyncWindowAfter(QEvent& event, const QWidget& widget);
// Fills the region of the widget's own window with the window's background.
void ClearOnScreen(const QWidget& widget, const QRegion& device_region);
// The colour the X server fills the widget's window with wherever it is
// exposed or cleared.
void SetWindowBackground(QWidget& widget, const QColor& colour);
// The colour as the X server shows it at the screen's depth, the one it
// fills a window with for it; the colour itself off X11. Drawn through Qt's
// backing store, which cuts each channel to the depth's bits, the colour
// shows the same.
QColor ScreenColour(const QColor& colour);

}  // namespace tk::qt
