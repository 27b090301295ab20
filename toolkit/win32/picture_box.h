// A picture box: its persistent image is a Surface whose device context the
// core draws on; a visible box also has a child window on its form that paints
// the image and passes mouse input on.
#pragma once

#include "toolkit/toolkit.h"
#include "toolkit/win32/box_registry.h"
#include "toolkit/win32/surface.h"
#include "toolkit/win32/window.h"

namespace tk::win32 {

class Win32PictureBox final : public PictureBox, private WindowOwner {
 public:
  // form is the form's window, or nullptr for a form that is gone: the box then
  // keeps only its image.
  Win32PictureBox(const PictureBoxDesign& design, HWND form, BoxRegistry& registry);
  ~Win32PictureBox() override;
  Win32PictureBox(const Win32PictureBox&) = delete;
  Win32PictureBox& operator=(const Win32PictureBox&) = delete;

  Hdc DeviceContext() override;
  Hwnd WindowHandle() override;
  int Width() const override { return surface_.Width(); }
  int Height() const override { return surface_.Height(); }
  void Resize(int width, int height) override;
  void Move(double left, double top) override;
  void SetBackColour(Colour colour) override;
  void SetAutoRedraw(bool on) override { auto_redraw_ = on; }
  void FillBox(int x1, int y1, int x2, int y2, Colour colour) override;
  void SetPixel(int x, int y, Colour colour) override;
  void Refresh() override;
  void SetInputHandlers(InputHandlers handlers) override { handlers_ = std::move(handlers); }

  // Must follow every drawing call on the device context, with the rectangle
  // it drew on, in the box's pixels.
  void Drew(const RECT& rect);
  // Before each yield: has the window paint what was drawn without the
  // persistent image since the last call.
  void ShowDrawing();

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  void Paint(HWND window);
  // Only what changed since the last present is painted again: presenting the
  // whole box each frame would cost more than the drawing itself.
  void Changed(const RECT& rect);
  void InvalidateChanged();

  Surface surface_;
  BoxRegistry& registry_;
  Colour back_colour_;
  bool auto_redraw_;
  // The part of the image changed since it was last presented.
  RECT changed_{};
  // Something was drawn without the persistent image since then.
  bool dirty_ = false;
  HWND window_ = nullptr;
  InputHandlers handlers_;
};

}  // namespace tk::win32
