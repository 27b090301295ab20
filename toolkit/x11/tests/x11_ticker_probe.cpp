// Moves two captions side by side across a full-screen form of the backend on
// the X server in DISPLAY, two pixels a frame and one yield a frame, as the
// show's ticker does, and looks at what the screen shows after a frame's
// yield and once nothing more is left to draw. For each look it reports
//   seam <ink> differs <pixels>
// the ink shown at the seam, where the first caption left the second's first
// columns, and the pixels of the captions' row that were not yet what they
// settle to. It ends after its last look.
#include <cstdio>

#include <QApplication>

#include "toolkit/qt/device_scale.h"
#include "toolkit/qt/label.h"
#include "toolkit/qt/qt_system.h"

// After Qt's headers, which its macros (Bool, Status) would break.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

namespace {

constexpr int kLooks = 6;
constexpr int kRowHeight = 24;

// Box-drawing lines, whose ink runs from one edge of the advance to the other.
constexpr char16_t kLine[] = u"━━━━━━━━━━";

class Row {
 public:
  explicit Row(Display* display) {
    XSync(display, False);
    image_ = XGetImage(display, DefaultRootWindow(display), 0, 0,
                       static_cast<unsigned>(DisplayWidth(display, DefaultScreen(display))),
                       kRowHeight, AllPlanes, ZPixmap);
  }
  ~Row() { XDestroyImage(image_); }
  Row(const Row&) = delete;
  Row& operator=(const Row&) = delete;

  unsigned long At(int x, int y) const { return XGetPixel(image_, x, y); }

 private:
  XImage* image_;
};

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  Display* display = XOpenDisplay(nullptr);
  if (!display) return 1;
  tk::qt::QtSystem sys(u"/s");
  tk::Form& form = sys.CreateForm({.caption = u"Orvella_Main", .borderless = true});
  tk::Label* captions[2];
  for (tk::Label*& caption : captions) {
    caption = &form.AddLabel({.fore_colour = tk::Rgb(255, 255, 255),
                              .font_name = u"ＭＳ Ｐゴシック",
                              .point_size = 9.75,
                              .japanese_charset = true});
    caption->SetCaption(kLine);
  }
  form.Move(0, 0, sys.ScreenWidthTwips(), sys.ScreenHeightTwips());
  form.Show();
  const auto place = [&](float left) {
    captions[0]->SetLeft(left);
    captions[1]->SetLeft(left + captions[0]->Width());
  };
  const auto settle = [&] {
    for (int i = 0; i < 3; ++i) {
      sys.DoEvents();
      sys.Sleep(20);
    }
  };
  float left = 100;
  place(left);
  settle();
  const tk::qt::DeviceScale scale(
      static_cast<tk::qt::QtLabel*>(captions[0])->Widget()->devicePixelRatioF());
  const int width = DisplayWidth(display, DefaultScreen(display));
  for (int look = 0; look < kLooks; ++look) {
    // Two frames: the first after a rest draws late, as any would, the
    // second as every frame of a running ticker does.
    for (int frame = 0; frame < 2; ++frame) {
      left -= 2;
      place(left);
      sys.DoEvents();
      sys.Sleep(16);
    }
    const Row shown(display);
    settle();
    const Row settled(display);
    const unsigned long background = settled.At(width - 1, kRowHeight - 1);
    const int seam = static_cast<int>(left + captions[0]->Width());
    int ink = 0;
    for (int x = scale.Edge(seam); x < scale.Edge(seam + 2); ++x) {
      for (int y = 0; y < kRowHeight; ++y) ink += settled.At(x, y) != background;
    }
    int differs = 0;
    for (int x = 0; x < width; ++x) {
      for (int y = 0; y < kRowHeight; ++y) differs += shown.At(x, y) != settled.At(x, y);
    }
    std::printf("seam %d differs %d\n", ink, differs);
    std::fflush(stdout);
  }
  XCloseDisplay(display);
  return 0;
}
