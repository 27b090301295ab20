// The surface of a user-made control (the image button): a child window of its
// own with a persistent image, on which the control paints its face; its
// labels are drawn over the image. It takes the focus when clicked, and its
// timers tick in the same message loop as everything else.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/dialog.h"
#include "toolkit/win32/label.h"
#include "toolkit/win32/picture_store.h"
#include "toolkit/win32/surface.h"
#include "toolkit/win32/timer.h"
#include "toolkit/win32/twips.h"
#include "toolkit/win32/window.h"
#include "toolkit/win32/windowless_layer.h"

namespace tk::win32 {

// What lies behind a control surface: its container's own picture and
// windowless controls, which a transparent surface shows where it is clear.
class Backdrop {
 public:
  // The container's pixels of `area`, painted at the device context's origin.
  virtual void PaintBehind(HDC dc, const RECT& area) = 0;

 protected:
  ~Backdrop() = default;
};

class Win32ControlSurface final : public ControlSurface, private WindowOwner, private LabelCanvas {
 public:
  Win32ControlSurface(const Place& place, HWND container, Backdrop& backdrop, TwipsPerPixel twips,
                      PictureStore& pictures);
  ~Win32ControlSurface() override;
  Win32ControlSurface(const Win32ControlSurface&) = delete;
  Win32ControlSurface& operator=(const Win32ControlSurface&) = delete;

  Hwnd WindowHandle() override;
  int Width() const override { return place_.width; }
  int Height() const override { return place_.height; }
  int ScaleWidth() const override { return image_.Width(); }
  int ScaleHeight() const override { return image_.Height(); }
  void SetOpaque(bool opaque) override;
  bool Opaque() const override { return opaque_; }
  void Clear() override;
  bool GradientFill(const TriVertex* vertices, int vertex_count, const GradientRect* rects,
                    int rect_count, unsigned mode) override;
  void PaintPicture(const std::string& picture, int x, int y, int width, int height, int source_x,
                    int source_y, int source_width, int source_height) override;
  void Refresh() override;
  TextLabel& AddTextLabel(const TextLabelDesign& design) override;
  Timer& AddTimer(int interval_ms, std::function<void()> on_tick) override;
  void SetHandlers(ControlHandlers handlers) override { handlers_ = std::move(handlers); }
  void SetTabStop(bool stops) override;

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Invalidate(const RECT& rect) override;
  void Paint(HWND window);
  void Resized(HWND window);
  // A twips rectangle as pixels, its edges each to the nearest pixel.
  RECT EdgesToPixels(int x, int y, int width, int height) const;

  Place place_;
  TwipsPerPixel twips_;
  PictureStore& pictures_;
  Surface image_;
  HWND window_ = nullptr;
  Backdrop& backdrop_;
  bool opaque_ = true;
  WindowlessLayer labels_;
  std::vector<std::unique_ptr<Win32Timer>> timers_;
  ControlHandlers handlers_;
};

}  // namespace tk::win32
