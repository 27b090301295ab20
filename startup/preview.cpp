#include "startup/preview.h"

#include <memory>

#include "startup/host_handle.h"
#include "toolkit/numeric.h"

namespace orvella {
namespace {

constexpr char16_t kCaption[] = u"Preview Window";
// Often enough to keep up with a host window resized by hand; the host's own
// size messages never reach its child.
constexpr int kFollowIntervalMs = 250;

// The preview window `Orvella_R` and its picture `Img_Prev`, filling the host.
struct Preview {
  tk::System& sys;
  tk::Hwnd host;
  tk::Form& form;
  tk::StretchImage& image;
  tk::Rect host_rect;
};

// Rounded and held in 16 bits. A host too large for that (beyond 2184 pixels
// at 15 twips a pixel) keeps its whole size rather than none, so that it is
// still filled.
double ToTwips(std::int32_t pixels, int twips_per_pixel) {
  const double twips = static_cast<double>(twips_per_pixel) * pixels;
  if (const auto held = num::ToInteger(twips)) return *held;
  return num::RoundHalfEven(twips);
}

// The window at the top-left corner of the host's client area with the host's
// size, and the picture over the whole of it.
void Fill(Preview& preview) {
  const int per_pixel_x = preview.sys.TwipsPerPixelX();
  const int per_pixel_y = preview.sys.TwipsPerPixelY();
  const double width = ToTwips(preview.host_rect.right - preview.host_rect.left, per_pixel_x);
  const double height = ToTwips(preview.host_rect.bottom - preview.host_rect.top, per_pixel_y);
  preview.form.Move(0, 0, width, height);
  preview.image.Move(0, 0, width / per_pixel_x, height / per_pixel_y);
}

bool SameSize(const tk::Rect& a, const tk::Rect& b) {
  return a.right - a.left == b.right - b.left && a.bottom - a.top == b.bottom - b.top;
}

// A resized host is filled again. A host that has gone without taking the
// preview with it (it went before the preview became its child) leaves
// nothing to show.
void Follow(Preview& preview) {
  tk::Rect now;
  if (!preview.sys.Windows().GetWindowRect(preview.host, now)) {
    preview.form.Unload();
    return;
  }
  if (SameSize(now, preview.host_rect)) return;
  preview.host_rect = now;
  Fill(preview);
}

// The form as designed: a black borderless window outside the task bar with
// the picture on it, whose one handler posts the window a close as it unloads.
std::shared_ptr<Preview> LoadPreviewWindow(tk::System& sys, tk::Hwnd host,
                                           const tk::Rect& host_rect) {
  tk::Form& form = sys.CreateForm({.caption = kCaption, .borderless = true, .in_taskbar = false});
  form.SetBackColour(tk::Rgb(0, 0, 0));
  tk::StretchImage& image = form.AddStretchImage({.picture = "preview"});
  tk::WindowCalls& windows = sys.Windows();
  const tk::Hwnd self = form.WindowHandle();
  form.SetQueryUnload([&windows, self] { windows.PostMessageA(self, tk::kWmClose, 0, 0); });
  return std::make_shared<Preview>(Preview{sys, host, form, image, host_rect});
}

void MakeChildOf(tk::WindowCalls& windows, tk::Hwnd child, tk::Hwnd parent) {
  const std::int32_t style = windows.GetWindowLongA(child, tk::kGwlStyle);
  windows.SetWindowLongA(child, tk::kGwlStyle, style | tk::kWsChild);
  windows.SetParent(child, parent);
}

}  // namespace

void ShowPreview(tk::System& sys, const tk::Text& tail) {
  const tk::Hwnd host = HostWindowHandle(tail);
  tk::Rect host_rect;
  if (!sys.Windows().GetWindowRect(host, host_rect)) sys.End();
  const auto preview = LoadPreviewWindow(sys, host, host_rect);
  MakeChildOf(sys.Windows(), preview->form.WindowHandle(), host);
  Fill(*preview);
  preview->form.Show();
  preview->form.AddTimer(kFollowIntervalMs, [preview] { Follow(*preview); }).SetEnabled(true);
}

}  // namespace orvella
