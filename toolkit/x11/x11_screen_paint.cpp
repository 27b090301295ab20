#include "toolkit/x11/x11_screen_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QImage>
#include <QRegion>
#include <QWidget>

#include <map>
#include <optional>
#include <vector>

#include <sys/ipc.h>
#include <sys/shm.h>

// After Qt's headers, which its macros (Bool, Status) would break.
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XShm.h>

#include "toolkit/x11/x11_errors.h"
#include "toolkit/x11/x11_rects.h"

namespace tk::qt {
namespace {

Display* AppDisplay() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

// The segments of the shared images, by their pixels.
std::map<const uchar*, XShmSegmentInfo>& Segments() {
  static std::map<const uchar*, XShmSegmentInfo> segments;
  return segments;
}

void Unshare(void* pixels) {
  const auto found = Segments().find(static_cast<const uchar*>(pixels));
  if (found == Segments().end()) return;
  // Once the program has let go of its display the server has let go too.
  if (Display* display = qApp ? AppDisplay() : nullptr) XShmDetach(display, &found->second);
  shmdt(found->second.shmaddr);
  Segments().erase(found);
}

XImage* ImageFor(Display* display, const QImage& image, XShmSegmentInfo* segment) {
  const int screen = DefaultScreen(display);
  const auto width = static_cast<unsigned>(image.width());
  const auto height = static_cast<unsigned>(image.height());
  // The image's own 32-bit pixels, 0xffRRGGBB, are what a 24-bit true-colour
  // window takes.
  char* pixels = const_cast<char*>(reinterpret_cast<const char*>(image.constBits()));
  if (segment) {
    XImage* put = XShmCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, pixels,
                                  segment, width, height);
    if (put) put->bytes_per_line = static_cast<int>(image.bytesPerLine());
    return put;
  }
  return XCreateImage(display, DefaultVisual(display, screen), 24, ZPixmap, 0, pixels, width,
                      height, 32, static_cast<int>(image.bytesPerLine()));
}

// One put of the region's bounds, clipped to the region, as Qt's backing
// store puts: the server clips a put to the shaped disc at a cost of its
// own, and the stars make a region of hundreds of rectangles.
void PutShared(Display* display, ::Window window, XImage* put, const QRegion& region) {
  std::vector<XRectangle> rects = XRectanglesOf(region);
  GC gc = XCreateGC(display, window, 0, nullptr);
  XSetClipRectangles(display, gc, 0, 0, rects.data(), static_cast<int>(rects.size()), YXBanded);
  const QRect bounds = region.boundingRect();
  XShmPutImage(display, window, gc, put, bounds.x(), bounds.y(), bounds.x(), bounds.y(),
               static_cast<unsigned>(bounds.width()), static_cast<unsigned>(bounds.height()),
               False);
  XFreeGC(display, gc);
  // The server reads shared pixels when it gets to the request: it has read
  // them before the image is drawn on again.
  XSync(display, False);
}

// The server's pixel for the colour, whatever the screen's depth, and the
// colour it shows for it.
std::optional<XColor> ServersColour(Display* display, const QColor& colour) {
  XColor pixel{};
  pixel.red = static_cast<unsigned short>(colour.red() * 257);
  pixel.green = static_cast<unsigned short>(colour.green() * 257);
  pixel.blue = static_cast<unsigned short>(colour.blue() * 257);
  if (!XAllocColor(display, DefaultColormap(display, DefaultScreen(display)), &pixel)) {
    return std::nullopt;
  }
  return pixel;
}

}  // namespace

QImage SharedImage(const QSize& size) {
  Display* display = AppDisplay();
  const qsizetype bytes = qsizetype(size.width()) * size.height() * 4;
  if (!display || bytes <= 0 || !XShmQueryExtension(display)) {
    return QImage(size, QImage::Format_RGB32);
  }
  XShmSegmentInfo segment{};
  segment.shmid = shmget(IPC_PRIVATE, static_cast<size_t>(bytes), IPC_CREAT | 0600);
  if (segment.shmid < 0) return QImage(size, QImage::Format_RGB32);
  void* pixels = shmat(segment.shmid, nullptr, 0);
  segment.shmaddr = static_cast<char*>(pixels);
  segment.readOnly = True;
  // A server elsewhere on the network has the extension but cannot reach
  // this memory: it refuses the attach.
  const bool attached = pixels != reinterpret_cast<void*>(-1) &&
                        WithoutXErrors(display, [&] { XShmAttach(display, &segment); });
  // Marked for removal at once: the segment goes when both sides detach,
  // even if the program dies.
  shmctl(segment.shmid, IPC_RMID, nullptr);
  if (!attached) {
    if (pixels != reinterpret_cast<void*>(-1)) shmdt(pixels);
    return QImage(size, QImage::Format_RGB32);
  }
  Segments().emplace(static_cast<const uchar*>(pixels), segment);
  return QImage(static_cast<uchar*>(pixels), size.width(), size.height(), size.width() * 4,
                QImage::Format_RGB32, Unshare, pixels);
}

bool PutsImagesAsTheyAre() {
  static const bool plain = [] {
    Display* display = AppDisplay();
    if (!display) return false;
    const Visual* visual = DefaultVisual(display, DefaultScreen(display));
    return DefaultDepth(display, DefaultScreen(display)) == 24 && visual->c_class == TrueColor &&
           visual->red_mask == 0xff0000 && visual->green_mask == 0xff00 &&
           visual->blue_mask == 0xff;
  }();
  return plain;
}

void PutOnScreen(const QWidget& widget, const QImage& image, const QRegion& device_region) {
  Display* display = AppDisplay();
  if (!display || !widget.internalWinId() || image.isNull()) return;
  const QRegion region = device_region & image.rect();
  if (region.isEmpty()) return;
  const auto found = Segments().find(image.constBits());
  XShmSegmentInfo* segment = found == Segments().end() ? nullptr : &found->second;
  XImage* put = ImageFor(display, image, segment);
  if (!put) return;
  const auto window = static_cast<::Window>(widget.internalWinId());
  if (segment) {
    PutShared(display, window, put, region);
  } else {
    GC gc = DefaultGC(display, DefaultScreen(display));
    for (const QRect& r : region) {
      XPutImage(display, window, gc, put, r.x(), r.y(), r.x(), r.y(),
                static_cast<unsigned>(r.width()), static_cast<unsigned>(r.height()));
    }
    XFlush(display);
  }
  // The pixels are the image's: XDestroyImage must not free them.
  put->data = nullptr;
  XDestroyImage(put);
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
  const std::optional<XColor> pixel = ServersColour(display, colour);
  if (!pixel) return;
  XSetWindowBackground(display, widget.internalWinId(), pixel->pixel);
  XFlush(display);
}

QColor ScreenColour(const QColor& colour) {
  Display* display = AppDisplay();
  const std::optional<XColor> shown = display ? ServersColour(display, colour) : std::nullopt;
  if (!shown) return colour;
  return QColor::fromRgb(shown->red >> 8, shown->green >> 8, shown->blue >> 8);
}

}  // namespace tk::qt
