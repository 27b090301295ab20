// The probe's disc on a real X server, with Qt scaling the screen by 2: its
// window is shaped to the ellipse in device pixels, not to the ellipse of
// layout pixels doubled.
#include <gtest/gtest.h>

#include <QRegion>

#include <X11/Xlib.h>

#include "tests/support/process.h"
#include "tests/support/virtual_display.h"
#include "tests/support/x_connection.h"
#include "toolkit/x11/tests/x11_tree.h"
#include "toolkit/x11/x11_shape.h"
#include "toolkit/x11/x11_windows.h"

namespace tk::qt {
namespace {

using namespace std::chrono_literals;

TEST(X11ScaledDisc, WindowIsShapedToTheEllipseInDevicePixels) {
  e2e::VirtualDisplay server;
  if (server.Name().empty()) GTEST_SKIP() << "no Xvfb to run an X server";
  const e2e::DisplayConnection display = e2e::OpenDisplay(server.Name());
  ASSERT_TRUE(display);
  e2e::Process probe({ORVELLA_QT_PROBE},
                     {"DISPLAY=" + server.Name(), "QT_QPA_PLATFORM=xcb", "QT_SCALE_FACTOR=2"}, "",
                     {.input = true, .output = true});
  ASSERT_TRUE(probe.Started());
  ASSERT_TRUE(probe.ReadLine(20s)) << "the probe did not start";
  const XWindow form = FindX11Window(display.get(), "Orvellaの設定");
  ASSERT_NE(form, 0u);

  // The disc's window lies on the form's backdrop.
  const std::vector<Window> backdrop = ChildWindows(display.get(), form);
  ASSERT_EQ(backdrop.size(), 1u);
  const std::vector<Window> windows = ChildWindows(display.get(), backdrop[0]);
  ASSERT_EQ(windows.size(), 1u);
  XWindowAttributes disc{};
  ASSERT_TRUE(XGetWindowAttributes(display.get(), windows[0], &disc));
  // The probe's 100-pixel box at (10, 20), with the region of its disc.
  EXPECT_EQ(QRect(disc.x, disc.y, disc.width, disc.height), QRect(20, 40, 200, 200));
  const QRegion shape = WindowShape(display.get(), windows[0]);
  EXPECT_EQ(shape, QRegion(0, 0, 200, 200, QRegion::Ellipse));
  QRegion doubled;
  for (const QRect& r : QRegion(0, 0, 100, 100, QRegion::Ellipse)) {
    doubled += QRect(2 * r.x(), 2 * r.y(), 2 * r.width(), 2 * r.height());
  }
  EXPECT_NE(shape, doubled);
}

}  // namespace
}  // namespace tk::qt
