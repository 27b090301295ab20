// The outline that stands in for DrawAnimatedRects, watched from another
// client of a real X server: it flies from the point to the window's
// rectangle through the sizes between, and is gone when the call returns.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <thread>
#include <vector>

// Qt's headers before Xlib's, whose macros clash with Qt's names.
#include "tests/support/virtual_display.h"
#include "tests/support/x_connection.h"
#include "toolkit/x11/x11_zoom.h"
// clang-format off
#include <X11/Xlib.h>
// clang-format on

namespace tk::qt {
namespace {

// An edge listed by XQueryTree may be gone before its attributes are asked
// for; Xlib's own handler would end the test at that BadWindow.
int IgnoreGoneWindow(Display*, XErrorEvent* error) {
  if (error->error_code == BadWindow) return 0;
  ADD_FAILURE() << "X error " << static_cast<int>(error->error_code);
  return 0;
}

// The bounding box of the mapped override-redirect windows: the outline's
// four edges. Empty when none is mapped.
QRect OutlineSeen(Display* display) {
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  QRect seen;
  if (!XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
    return seen;
  }
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes a{};
    if (XGetWindowAttributes(display, children[i], &a) && a.override_redirect &&
        a.map_state == IsViewable) {
      seen |= QRect(a.x, a.y, a.width, a.height);
    }
  }
  if (children) XFree(children);
  return seen;
}

TEST(ZoomStep, RunsStraightFromTheOneRectangleToTheOther) {
  const QRect point(100, 80, 0, 0);
  const QRect window(200, 160, 400, 240);
  EXPECT_EQ(ZoomStep(point, window, 0, 4), point);
  EXPECT_EQ(ZoomStep(point, window, 2, 4), QRect(150, 120, 200, 120));
  EXPECT_EQ(ZoomStep(point, window, 4, 4), window);
  EXPECT_EQ(ZoomStep(window, point, 1, 4), QRect(175, 140, 300, 180));
}

TEST(X11Zoom, OutlineFliesThroughTheSizesBetweenAndIsGoneAfter) {
  e2e::VirtualDisplay server;
  if (server.Name().empty()) GTEST_SKIP() << "no Xvfb to run an X server";
  e2e::DisplayConnection flyer = e2e::OpenDisplay(server.Name());
  e2e::DisplayConnection watcher = e2e::OpenDisplay(server.Name());
  ASSERT_TRUE(flyer && watcher);
  const QRect from(100, 80, 0, 0);
  const QRect to(200, 160, 400, 240);

  XErrorHandler before = XSetErrorHandler(IgnoreGoneWindow);
  std::atomic<bool> done = false;
  std::thread fly([&] {
    FlyOutline(flyer.get(), from, to);
    done = true;
  });
  std::vector<QRect> seen;
  while (!done) {
    const QRect now = OutlineSeen(watcher.get());
    if (!now.isEmpty()) seen.push_back(now);
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  fly.join();
  XSetErrorHandler(before);

  ASSERT_FALSE(seen.empty());
  // The watcher reads the outline's edges one by one while they move, so the
  // last reading may mix the last two steps; the last step is among them.
  EXPECT_NE(std::find(seen.begin(), seen.end(), to), seen.end());
  bool between = false;
  for (const QRect& r : seen) {
    between = between || (r.width() > 10 && r.width() < 390 && r.left() > 100 && r.left() < 200);
  }
  EXPECT_TRUE(between) << "no step between the point and the window was seen";
  EXPECT_TRUE(OutlineSeen(watcher.get()).isEmpty());
}

}  // namespace
}  // namespace tk::qt
