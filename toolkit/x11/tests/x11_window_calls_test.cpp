// The window calls on a real X server: the host's rectangle in screen pixels,
// and no answer, rather than the end of the program, for ids that name no
// window or windows that are not this program's forms.
// Qt's headers before Xlib's, whose macros (Bool, Status) they cannot stand.
#include "toolkit/qt/qt_window_calls.h"

#include <gtest/gtest.h>

#include <X11/Xlib.h>
#include <xcb/xcb.h>

#include <array>
#include <memory>

#include "tests/support/virtual_display.h"
#include "tests/support/x_connection.h"

namespace tk::qt {
namespace {

// Lets the unique_ptr below close the xcb connection, which has to go through xcb_disconnect
// rather than delete.
struct XcbCloser {
  void operator()(xcb_connection_t* connection) const { xcb_disconnect(connection); }
};

// Uses two connections to one server: Xlib's creates and destroys the windows, as another program
// would, and xcb's is handed to the calls under test.
class X11WindowCallsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (server_.Name().empty()) GTEST_SKIP() << "no Xvfb to run an X server";
    display_ = e2e::OpenDisplay(server_.Name());
    ASSERT_TRUE(display_);
    connection_.reset(xcb_connect(server_.Name().c_str(), nullptr));
    ASSERT_EQ(xcb_connection_has_error(connection_.get()), 0);
  }

  Window NewWindow(Window parent, int x, int y, unsigned width, unsigned height) {
    const Window window = XCreateSimpleWindow(display_.get(), parent, x, y, width, height, 0, 0, 0);
    // The window is looked up over the other connection. Without the sync the creation could still
    // wait in Xlib's buffer, and the lookup would find no such window.
    XSync(display_.get(), False);
    return window;
  }
  Window Root() { return DefaultRootWindow(display_.get()); }

  e2e::VirtualDisplay server_;
  e2e::DisplayConnection display_;
  std::unique_ptr<xcb_connection_t, XcbCloser> connection_;
  // No form is ever registered here, so every window in these tests is foreign to the calls.
  Handles handles_;
};

TEST_F(X11WindowCallsTest, GetWindowRectIsTheWindowOnTheScreen) {
  const Window panel = NewWindow(Root(), 100, 50, 400, 300);
  const Window pane = NewWindow(panel, 30, 40, 120, 90);
  QtWindowCalls calls(handles_, connection_.get());
  Rect rect;
  ASSERT_TRUE(calls.GetWindowRect(static_cast<Hwnd>(pane), rect));
  // The pane's position is relative to its parent: 100 + 30 = 130 and 50 + 40 = 90 on the screen.
  // Adding its size of 120 by 90 gives 250 and 180; the borders are 0 wide and shift nothing.
  EXPECT_EQ((std::array{rect.left, rect.top, rect.right, rect.bottom}),
            (std::array{130, 90, 250, 180}));
}

TEST_F(X11WindowCallsTest, TheDesktopIsTheRootWindowTheWholeScreen) {
  QtWindowCalls calls(handles_, connection_.get());
  ASSERT_EQ(calls.GetDesktopWindow(), static_cast<Hwnd>(Root()));
  Rect rect;
  ASSERT_TRUE(calls.GetWindowRect(calls.GetDesktopWindow(), rect));
  EXPECT_EQ((std::array{rect.left, rect.top, rect.right, rect.bottom}),
            (std::array{0, 0, DisplayWidth(display_.get(), DefaultScreen(display_.get())),
                        DisplayHeight(display_.get(), DefaultScreen(display_.get()))}));
  // Without an X connection there is no root window to name, so the answer is 0.
  EXPECT_EQ(QtWindowCalls(handles_, nullptr).GetDesktopWindow(), 0);
}

TEST_F(X11WindowCallsTest, IdsThatNameNoWindowGiveNoAnswer) {
  // An id that was valid once: the sync after the destruction makes sure the server has dropped it
  // before the xcb connection asks.
  const Window gone = NewWindow(Root(), 0, 0, 10, 10);
  XDestroyWindow(display_.get(), gone);
  XSync(display_.get(), False);
  QtWindowCalls calls(handles_, connection_.get());
  QtWindowCalls off_x11(handles_, nullptr);
  const Window live = NewWindow(Root(), 0, 0, 10, 10);
  // X ids have 32 bits and Hwnd is wider. The last value is the live window's id plus 2^32: cut
  // down to 32 bits it would name that window and wrongly give an answer.
  for (const Hwnd window : {Hwnd{0}, Hwnd{-1}, static_cast<Hwnd>(gone), Hwnd{1} << 32,
                            static_cast<Hwnd>(live) + (Hwnd{1} << 32)}) {
    // Four distinct values, so that a failed call that writes to the rectangle shows up.
    Rect rect{1, 2, 3, 4};
    EXPECT_FALSE(calls.GetWindowRect(window, rect)) << window;
    EXPECT_EQ((std::array{rect.left, rect.top, rect.right, rect.bottom}), (std::array{1, 2, 3, 4}));
  }
  Rect rect;
  // The window exists this time; the missing connection alone makes the call fail.
  EXPECT_FALSE(off_x11.GetWindowRect(static_cast<Hwnd>(live), rect));
}

// Another program's window has no style, parent or messages to be had here.
TEST_F(X11WindowCallsTest, OnlyTheProgramsOwnFormsTakeTheOtherCalls) {
  // Both windows are real, so the refusals below come from their not being forms of this program,
  // not from bad ids.
  const Window host = NewWindow(Root(), 0, 0, 10, 10);
  const Window other = NewWindow(Root(), 0, 0, 10, 10);
  QtWindowCalls calls(handles_, connection_.get());
  EXPECT_EQ(calls.GetWindowLongA(static_cast<Hwnd>(other), kGwlStyle), 0);
  EXPECT_EQ(calls.SetWindowLongA(static_cast<Hwnd>(other), kGwlStyle, kWsChild), 0);
  EXPECT_EQ(calls.SetParent(static_cast<Hwnd>(other), static_cast<Hwnd>(host)), 0);
  EXPECT_FALSE(calls.PostMessageA(static_cast<Hwnd>(other), kWmClose, 0, 0));
}

}  // namespace
}  // namespace tk::qt
