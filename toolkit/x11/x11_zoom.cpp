/*
 * Blocks the calling thread while an outline moves from one rectangle to another. FlyOutline works
 * out each position with ZoomStep, and Outline splits it into four edge strips, each an X window
 * that it moves, raises and flushes. The windows live as long as the Outline object, so leaving
 * FlyOutline removes them.
 */
#include "toolkit/x11/x11_zoom.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <thread>

namespace tk::qt {
namespace {

constexpr int kSteps = 12;
constexpr int kEdge = 2;  // pixels

int Between(int a, int b, int step, int steps) {
  // Counted from the start at each step, so rounding errors don't add up and the last step lands
  // exactly on b: from 10 to 110, step 3 of 12 gives 10 + 25 = 35. steps must not be 0.
  return a + static_cast<int>(std::lround(static_cast<double>(b - a) * step / steps));
}

// The four edges of the outline; an empty rectangle still shows as a dot.
std::array<QRect, 4> Edges(const QRect& r) {
  const int w = std::max(r.width(), kEdge);
  const int h = std::max(r.height(), kEdge);
  return {QRect(r.left(), r.top(), w, kEdge), QRect(r.left(), r.top() + h - kEdge, w, kEdge),
          QRect(r.left(), r.top(), kEdge, h), QRect(r.left() + w - kEdge, r.top(), kEdge, h)};
}

class Outline {
 public:
  explicit Outline(Display* display) : display_(display) {
    XSetWindowAttributes attributes{};
    // Keeps the window manager from framing or placing the strips, which would pull the outline
    // apart.
    attributes.override_redirect = True;
    attributes.background_pixel = WhitePixel(display, DefaultScreen(display));
    for (XID& edge : edges_) {
      edge =
          XCreateWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, CopyFromParent,
                        InputOutput, CopyFromParent, CWOverrideRedirect | CWBackPixel, &attributes);
    }
  }
  ~Outline() {
    for (const XID edge : edges_) XDestroyWindow(display_, edge);
    XFlush(display_);
  }
  Outline(const Outline&) = delete;
  Outline& operator=(const Outline&) = delete;

  void Show(const QRect& rect) {
    const std::array<QRect, 4> pieces = Edges(rect);
    for (std::size_t i = 0; i < edges_.size(); ++i) {
      const QRect& piece = pieces[i];
      XMoveResizeWindow(display_, edges_[i], piece.x(), piece.y(),
                        static_cast<unsigned>(piece.width()),
                        static_cast<unsigned>(piece.height()));
      XMapRaised(display_, edges_[i]);
    }
    // Xlib buffers requests; without the flush the strips might not move before the caller sleeps.
    XFlush(display_);
  }

 private:
  Display* display_;
  std::array<XID, 4> edges_{};
};

}  // namespace

QRect ZoomStep(const QRect& from, const QRect& to, int step, int steps) {
  return QRect(QPoint(Between(from.left(), to.left(), step, steps),
                      Between(from.top(), to.top(), step, steps)),
               QSize(Between(from.width(), to.width(), step, steps),
                     Between(from.height(), to.height(), step, steps)));
}

void FlyOutline(Display* display, const QRect& from, const QRect& to) {
  if (!display) return;
  Outline outline(display);
  for (int step = 0; step <= kSteps; ++step) {
    outline.Show(ZoomStep(from, to, step, kSteps));
    // Whole-number division: 250 / 12 gives 20 ms, and the 13 passes, both ends included, sleep
    // 260 ms.
    std::this_thread::sleep_for(std::chrono::milliseconds(kZoomMilliseconds / kSteps));
  }
}

}  // namespace tk::qt
