/*
 * Checks FindX11Window against windows built by hand on a virtual X server. The fixture holds a
 * server and one connection for each test; its helpers build plain and framed windows, and the
 * free functions title them through different properties and encodings. One parameterized suite
 * varies how the title is stored, the other where the window sits in the tree, and single tests
 * cover near-miss titles and two competing title properties. Each test builds its windows, calls
 * XSync and only then searches.
 */
#include <gtest/gtest.h>

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <cstring>
#include <functional>

#include "tests/support/virtual_display.h"
#include "tests/support/x_connection.h"
#include "toolkit/x11/x11_windows.h"

namespace tk::qt {
namespace {

// Mixes ASCII with Japanese, which Latin-1 cannot hold, so a lookup that mishandles the property's
// encoding cannot match it by luck.
constexpr char kDialogTitle[] = "Orvellaの設定";

// The ways a program can give its window a title.
void SetNetWmName(Display* d, Window w, const char* title) {
  XChangeProperty(d, w, XInternAtom(d, "_NET_WM_NAME", False), XInternAtom(d, "UTF8_STRING", False),
                  8, PropModeReplace, reinterpret_cast<const unsigned char*>(title),
                  static_cast<int>(std::strlen(title)));
}

// Same property as XStoreName sets, but typed UTF8_STRING instead of STRING: a reader has to go by
// the property's type to decode it.
void SetUtf8WmName(Display* d, Window w, const char* title) {
  XChangeProperty(d, w, XA_WM_NAME, XInternAtom(d, "UTF8_STRING", False), 8, PropModeReplace,
                  reinterpret_cast<const unsigned char*>(title),
                  static_cast<int>(std::strlen(title)));
}

void SetCompoundWmName(Display* d, Window w, const char* title) {
  char* list[] = {const_cast<char*>(title)};
  XTextProperty property{};
  // Converts the title to COMPOUND_TEXT. A positive result counts characters that could not be
  // converted, so asking for Success also rules out a title stored with substitutes.
  ASSERT_EQ(Xutf8TextListToTextProperty(d, list, 1, XCompoundTextStyle, &property), Success);
  XSetWMName(d, w, &property);
  // Xlib allocated the converted text; XSetWMName has already put it into the request, so it can
  // be freed here.
  XFree(property.value);
}

class FindX11WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The skip returns from SetUp, and gtest then leaves out the test body, so no test runs with a
    // null display_.
    if (server_.Name().empty()) GTEST_SKIP() << "no Xvfb to run an X server";
    display_ = e2e::OpenDisplay(server_.Name());
    ASSERT_TRUE(display_);
  }

 public:
  // Public because the placement functions in kPlaces are captureless lambdas outside the class
  // and reach these helpers through a fixture reference.
  Window Root() { return DefaultRootWindow(d()); }
  Window Titled(Window w) {
    XStoreName(d(), w, "Orvella_Main");
    return w;
  }
  Window NewWindow(Window parent) {
    // The window is created but never mapped, so these tests find windows that are not on the
    // screen.
    return XCreateSimpleWindow(d(), parent, 0, 0, 50, 50, 0, 0, 0);
  }
  // A client window inside a frame, as a window manager arranges them and
  // marks them.
  Window FramedClient() {
    // The inner call makes the frame under the root, the outer one the client inside it. Only the
    // client gets WM_STATE, which sets it apart from an ordinary child window.
    const Window client = NewWindow(NewWindow(Root()));
    SetWmState(client);
    return client;
  }
  void SetWmState(Window w) {
    const Atom wm_state = XInternAtom(d(), "WM_STATE", False);
    // Xlib takes format 32 data as an array of long, even where long has 64 bits. The two items
    // are the state, 1 for NormalState, and the icon window, 0 for none.
    const long normal_state[2] = {1, 0};
    XChangeProperty(d(), w, wm_state, wm_state, 32, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(normal_state), 2);
  }
  Display* d() { return display_.get(); }

 protected:
  // Declared before display_ so that it is destroyed after it: the connection closes while its
  // server still runs.
  e2e::VirtualDisplay server_;
  e2e::DisplayConnection display_;
};

TEST_F(FindX11WindowTest, FindsAUtf8TitledClientInsideAFrame) {
  const Window decoy = NewWindow(DefaultRootWindow(d()));
  // Differs from the wanted title by one trailing space, so a match on the beginning of a title
  // could return this window instead of the client.
  SetNetWmName(d(), decoy, "Orvellaの設定 ");
  const Window client = FramedClient();
  SetNetWmName(d(), client, kDialogTitle);
  XSync(d(), False);

  EXPECT_EQ(FindX11Window(d(), kDialogTitle), client);
  // A mere prefix of both titles must find nothing; 0 is the answer for no match.
  EXPECT_EQ(FindX11Window(d(), "Orvella"), 0u);
  EXPECT_EQ(FindX11Window(d(), "Orvella_Main"), 0u);
}

struct TitleCase {
  const char* how;
  std::function<void(Display*, Window, const char*)> set;
  const char* title;
};

// gtest finds this overload by its name and prints the case's label instead of the bytes of the
// struct.
void PrintTo(const TitleCase& c, std::ostream* os) { *os << c.how; }

class TitleEncodingTest : public FindX11WindowTest,
                          public ::testing::WithParamInterface<TitleCase> {};

TEST_P(TitleEncodingTest, FindsTheTitleWhateverItsEncoding) {
  const Window client = FramedClient();
  GetParam().set(d(), client, GetParam().title);
  XSync(d(), False);
  EXPECT_EQ(FindX11Window(d(), GetParam().title), client);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, TitleEncodingTest,
    ::testing::Values(TitleCase{"NetWmName", SetNetWmName, kDialogTitle},
                      TitleCase{"Utf8WmName", SetUtf8WmName, kDialogTitle},
                      TitleCase{"CompoundWmName", SetCompoundWmName, kDialogTitle},
                      TitleCase{"LatinWmName",
                                [](Display* d, Window w, const char* t) { XStoreName(d, w, t); },
                                "Orvella_Main"}),
    [](const auto& info) { return std::string(info.param.how); });

// Windows' FindWindow sees top-level windows only: a window inside another
// program's window does not count, whatever its title.
struct PlaceCase {
  const char* name;
  // Makes the windows, titling one "Orvella_Main"; returns the window that
  // counts as top-level, or 0 when none does.
  Window (*place)(FindX11WindowTest&);
};

void PrintTo(const PlaceCase& c, std::ostream* os) { *os << c.name; }

class WindowPlaceTest : public FindX11WindowTest,
                        public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(WindowPlaceTest, FindsOnlyTopLevelWindows) {
  const Window expected = GetParam().place(*this);
  XSync(d(), False);
  EXPECT_EQ(FindX11Window(d(), "Orvella_Main"), expected);
}

const PlaceCase kPlaces[] = {
    {"RootChild", [](FindX11WindowTest& t) { return t.Titled(t.NewWindow(t.Root())); }},
    {"FramedClient", [](FindX11WindowTest& t) { return t.Titled(t.FramedClient()); }},
    {"ChildOfAWindow",
     [](FindX11WindowTest& t) {
       // A grandchild of the root like a framed client, but without WM_STATE, so its depth and
       // title alone must not make it count.
       t.Titled(t.NewWindow(t.NewWindow(t.Root())));
       return Window{0};
     }},
    {"ChildOfAFramedClient",
     [](FindX11WindowTest& t) {
       // Marked or not, it is inside a program's window.
       t.SetWmState(t.Titled(t.NewWindow(t.FramedClient())));
       return Window{0};
     }},
};

INSTANTIATE_TEST_SUITE_P(Places, WindowPlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

// A title in _NET_WM_NAME is the one a window manager shows; an older WM_NAME
// left beside it does not count.
TEST_F(FindX11WindowTest, NetWmNameWinsOverWmName) {
  const Window client = FramedClient();
  SetNetWmName(d(), client, "Orvella_Main");
  XStoreName(d(), client, "Something else");
  XSync(d(), False);
  EXPECT_EQ(FindX11Window(d(), "Orvella_Main"), client);
  // The older title must not serve as a fallback once _NET_WM_NAME is present, even when nothing
  // else matches.
  EXPECT_EQ(FindX11Window(d(), "Something else"), 0u);
}

}  // namespace
}  // namespace tk::qt
