#include "startup/preview.h"

#include <algorithm>
#include <memory>

#include "startup/host_handle.h"
#include "toolkit/numeric.h"

namespace orvella {
namespace {

constexpr char16_t kCaption[] = u"Preview Window";
// Often enough to keep up with a host window resized by hand; the host's own
// size messages never reach its child.
constexpr int kFollowIntervalMs = 250;

// The part of the host the screen shows, in the host's own pixels, and the
// host's size. The window covers only that part and the picture keeps its
// place over the whole host, so a host of any size costs no more than the
// screen does.
struct Layout {
  tk::Rect shown;
  std::int32_t host_width = 0;
  std::int32_t host_height = 0;
  bool operator==(const Layout&) const = default;
};

// The preview window `Orvella_R` and its picture `Img_Prev`, filling the host.
struct Preview {
  tk::System& sys;
  tk::Hwnd host;
  tk::Form& form;
  tk::StretchImage& image;
  Layout layout;
};

// Rounded and held in 16 bits. A host too large for that (beyond 2184 pixels
// at 15 twips a pixel) keeps its whole size rather than none, so that it is
// still filled.
double ToTwips(std::int32_t pixels, int twips_per_pixel) {
  const double twips = static_cast<double>(twips_per_pixel) * pixels;
  if (const auto held = num::ToInteger(twips)) return *held;
  return num::RoundHalfEven(twips);
}

// A screen that cannot be read shows nothing of the host.
Layout LayoutOf(tk::WindowCalls& windows, const tk::Rect& host) {
  tk::Rect screen;
  windows.GetWindowRect(windows.GetDesktopWindow(), screen);
  const std::int32_t left = std::max(host.left, screen.left);
  const std::int32_t top = std::max(host.top, screen.top);
  const std::int32_t right = std::max(left, std::min(host.right, screen.right));
  const std::int32_t bottom = std::max(top, std::min(host.bottom, screen.bottom));
  return {{left - host.left, top - host.top, right - host.left, bottom - host.top},
          host.right - host.left,
          host.bottom - host.top};
}

// The window over the part of the host's client area that can be seen, and
// the picture stretched over the whole host.
void Fill(Preview& preview) {
  const int per_pixel_x = preview.sys.TwipsPerPixelX();
  const int per_pixel_y = preview.sys.TwipsPerPixelY();
  const tk::Rect& shown = preview.layout.shown;
  preview.form.Move(ToTwips(shown.left, per_pixel_x), ToTwips(shown.top, per_pixel_y),
                    ToTwips(shown.right - shown.left, per_pixel_x),
                    ToTwips(shown.bottom - shown.top, per_pixel_y));
  preview.image.Move(-shown.left, -shown.top, preview.layout.host_width,
                     preview.layout.host_height);
}

// A resized host, or one moved across the screen's edge, is filled again. A
// host that has gone without taking the preview with it (it went before the
// preview became its child) leaves nothing to show.
void Follow(Preview& preview) {
  tk::Rect now;
  if (!preview.sys.Windows().GetWindowRect(preview.host, now)) {
    preview.form.Unload();
    return;
  }
  const Layout layout = LayoutOf(preview.sys.Windows(), now);
  if (layout == preview.layout) return;
  preview.layout = layout;
  Fill(preview);
}

// The form as designed: a black borderless window outside the task bar with
// the picture on it, whose one handler posts the window a close as it unloads.
std::shared_ptr<Preview> LoadPreviewWindow(tk::System& sys, tk::Hwnd host, const Layout& layout) {
  tk::Form& form = sys.CreateForm({.caption = kCaption, .borderless = true, .in_taskbar = false});
  form.SetBackColour(tk::Rgb(0, 0, 0));
  tk::StretchImage& image = form.AddStretchImage({.picture = "preview"});
  tk::WindowCalls& windows = sys.Windows();
  const tk::Hwnd self = form.WindowHandle();
  form.SetQueryUnload([&windows, self] { windows.PostMessageA(self, tk::kWmClose, 0, 0); });
  return std::make_shared<Preview>(Preview{sys, host, form, image, layout});
}

void MakeChildOf(tk::WindowCalls& windows, tk::Hwnd child, tk::Hwnd parent) {
  const std::int32_t style = windows.GetWindowLongA(child, tk::kGwlStyle);
  windows.SetWindowLongA(child, tk::kGwlStyle, style | tk::kWsChild);
  windows.SetParent(child, parent);
}

}  // namespace

// A preview lives in a pane: the desktop itself as its host would make a
// picture over the whole screen that takes no input and never ends, so it is
// refused as a handle of no window is.
void ShowPreview(tk::System& sys, const tk::Text& tail) {
  const tk::Hwnd host = HostWindowHandle(tail);
  if (host == sys.Windows().GetDesktopWindow()) sys.End();
  tk::Rect host_rect;
  if (!sys.Windows().GetWindowRect(host, host_rect)) sys.End();
  const auto preview = LoadPreviewWindow(sys, host, LayoutOf(sys.Windows(), host_rect));
  MakeChildOf(sys.Windows(), preview->form.WindowHandle(), host);
  Fill(*preview);
  preview->form.Show();
  preview->form.AddTimer(kFollowIntervalMs, [preview] { Follow(*preview); }).SetEnabled(true);
}

}  // namespace orvella
