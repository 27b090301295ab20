// The backend on a real X server without a window manager, seen from another
// client: where the full-screen form is, what it tells the window manager,
// that it holds the keyboard and the pointer, and the shape of its disc.
#include <gtest/gtest.h>

#include <QRegion>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/extensions/Xfixes.h>

#include "tests/support/process.h"
#include "tests/support/virtual_display.h"
#include "tests/support/wait.h"
#include "tests/support/x_connection.h"
#include "toolkit/x11/tests/x11_tree.h"
#include "toolkit/x11/x11_shape.h"
#include "toolkit/x11/x11_windows.h"

namespace tk::qt {
namespace {

using namespace std::chrono_literals;

constexpr char kTitle[] = "Orvellaの設定";

class X11FormTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (server_.Name().empty()) GTEST_SKIP() << "no Xvfb to run an X server";
    display_ = e2e::OpenDisplay(server_.Name());
    ASSERT_TRUE(display_);
    probe_ = std::make_unique<e2e::Process>(
        std::vector<std::string>{ORVELLA_QT_PROBE},
        e2e::EnvOverrides{"DISPLAY=" + server_.Name(), "QT_QPA_PLATFORM=xcb",
                          // The locale in which Qt's own WM_NAME is wrong.
                          "LC_ALL=C"},
        "", e2e::Pipes{.input = true, .output = true});
    ASSERT_TRUE(probe_->Started());
    const auto found = probe_->ReadLine(20s);
    ASSERT_TRUE(found) << "the probe did not start";
    window_ = FindX11Window(d(), kTitle);
    ASSERT_NE(window_, 0u);
    ASSERT_EQ(*found, "found " + std::to_string(window_));
    ASSERT_TRUE(WaitForGrab()) << "the form did not take the keyboard and the pointer";
  }

  Display* d() { return display_.get(); }

  // The grab comes with the window's first exposure, a little after the show;
  // the keyboard and the pointer are taken one after the other, and one that
  // failed is tried again at a later yield.
  bool WaitForGrab() {
    return e2e::WaitUntil(
        10s, [&] { return e2e::InputTaken(server_.Name()); }, 20ms);
  }

  std::vector<std::string> Atoms(const char* property) {
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    std::vector<std::string> names;
    XGetWindowProperty(d(), window_, XInternAtom(d(), property, False), 0, 64, False, XA_ATOM,
                       &type, &format, &count, &after, &data);
    for (unsigned long i = 0; i < count; ++i) {
      char* name = XGetAtomName(d(), reinterpret_cast<Atom*>(data)[i]);
      names.emplace_back(name);
      XFree(name);
    }
    if (data) XFree(data);
    return names;
  }

  std::string Utf8Property(const char* property) {
    const Atom utf8 = XInternAtom(d(), "UTF8_STRING", False);
    Atom type = 0;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    XGetWindowProperty(d(), window_, XInternAtom(d(), property, False), 0, 1024, False, utf8, &type,
                       &format, &count, &after, &data);
    std::string value =
        data && type == utf8 ? std::string(reinterpret_cast<char*>(data), count) : "";
    if (data) XFree(data);
    return value;
  }

  // The next report of the probe that starts with prefix.
  std::optional<std::string> NextReport(const std::string& prefix) {
    while (auto line = probe_->ReadLine(5s)) {
      if (line->rfind(prefix, 0) == 0) return line;
    }
    return std::nullopt;
  }

  e2e::VirtualDisplay server_;
  e2e::DisplayConnection display_;
  std::unique_ptr<e2e::Process> probe_;
  XWindow window_ = 0;
};

TEST_F(X11FormTest, FormCoversTheScreenWithoutAWindowManager) {
  XWindowAttributes attributes{};
  ASSERT_TRUE(XGetWindowAttributes(d(), window_, &attributes));
  int x = -1;
  int y = -1;
  Window child = 0;
  XTranslateCoordinates(d(), window_, DefaultRootWindow(d()), 0, 0, &x, &y, &child);
  EXPECT_EQ(x, 0);
  EXPECT_EQ(y, 0);
  EXPECT_EQ(attributes.width, e2e::VirtualDisplay::kWidth);
  EXPECT_EQ(attributes.height, e2e::VirtualDisplay::kHeight);
  EXPECT_EQ(attributes.map_state, IsViewable);
}

TEST_F(X11FormTest, TitleIsInBothNamePropertiesAsUtf8) {
  EXPECT_EQ(Utf8Property("_NET_WM_NAME"), kTitle);
  EXPECT_EQ(Utf8Property("WM_NAME"), kTitle);
}

TEST_F(X11FormTest, WindowManagerIsAskedForFullScreenOnTopAndNoTaskbarEntry) {
  const std::vector<std::string> state = Atoms("_NET_WM_STATE");
  for (const char* wanted :
       {"_NET_WM_STATE_FULLSCREEN", "_NET_WM_STATE_ABOVE", "_NET_WM_STATE_SKIP_TASKBAR"}) {
    EXPECT_NE(std::find(state.begin(), state.end(), wanted), state.end()) << wanted;
  }
}

TEST_F(X11FormTest, PointerIsTakenAndTheCursorHidden) {
  EXPECT_EQ(XGrabPointer(d(), DefaultRootWindow(d()), False, 0, GrabModeAsync, GrabModeAsync, None,
                         None, CurrentTime),
            AlreadyGrabbed);
  int event_base = 0;
  int error_base = 0;
  ASSERT_TRUE(XFixesQueryExtension(d(), &event_base, &error_base));
  int major = 4;
  int minor = 0;
  XFixesQueryVersion(d(), &major, &minor);
  XFixesCursorImage* cursor = XFixesGetCursorImage(d());
  ASSERT_NE(cursor, nullptr);
  bool visible = false;
  for (int i = 0; i < cursor->width * cursor->height; ++i)
    visible = visible || (cursor->pixels[i] >> 24) != 0;
  XFree(cursor);
  EXPECT_FALSE(visible);
}

// Real pointer movements, which only the grab brings to the form whatever
// window the pointer is over, reach the control under the pointer in its
// own pixels.
TEST_F(X11FormTest, MovementsReachTheControlUnderThePointer) {
  XWarpPointer(d(), None, DefaultRootWindow(d()), 0, 0, 0, 0, 500, 400);
  XFlush(d());
  EXPECT_EQ(NextReport("form-move"), "form-move 0 500 400");
  XWarpPointer(d(), None, DefaultRootWindow(d()), 0, 0, 0, 0, 60, 70);
  XFlush(d());
  EXPECT_EQ(NextReport("box-move"), "box-move 0 50 50");
}

// The probe's box has the window region of a 100-pixel disc.
TEST_F(X11FormTest, DiscIsAChildWindowShapedToItsEllipse) {
  const std::vector<Window> backdrop = ChildWindows(d(), window_);
  ASSERT_EQ(backdrop.size(), 1u) << "the controls lie on one backdrop";
  XWindowAttributes form{};
  XWindowAttributes under{};
  ASSERT_TRUE(XGetWindowAttributes(d(), window_, &form));
  ASSERT_TRUE(XGetWindowAttributes(d(), backdrop[0], &under));
  EXPECT_EQ(QRect(under.x, under.y, under.width, under.height),
            QRect(0, 0, form.width, form.height));
  const std::vector<Window> windows = ChildWindows(d(), backdrop[0]);
  ASSERT_EQ(windows.size(), 1u) << "the disc alone has a window of its own";
  XWindowAttributes disc{};
  ASSERT_TRUE(XGetWindowAttributes(d(), windows[0], &disc));
  EXPECT_EQ(QRect(disc.x, disc.y, disc.width, disc.height), QRect(10, 20, 100, 100));
  const QRegion ellipse(0, 0, 100, 100, QRegion::Ellipse);
  EXPECT_EQ(WindowShape(d(), windows[0]), ellipse);
}

TEST_F(X11FormTest, MovementOverTheDiscsCornerReachesTheForm) {
  XWarpPointer(d(), None, DefaultRootWindow(d()), 0, 0, 0, 0, 13, 23);
  XFlush(d());
  EXPECT_EQ(NextReport("form-move"), "form-move 0 13 23");
}

TEST_F(X11FormTest, KeysReachTheFormsHandler) {
  XKeyEvent key{};
  key.type = KeyPress;
  key.display = d();
  key.window = window_;
  key.root = DefaultRootWindow(d());
  key.keycode = XKeysymToKeycode(d(), 'a');
  key.same_screen = True;
  XSendEvent(d(), window_, True, KeyPressMask, reinterpret_cast<XEvent*>(&key));
  XFlush(d());
  EXPECT_EQ(NextReport("key"), "key 65 0");
}

}  // namespace
}  // namespace tk::qt
