// The settings dialog's form: a top-level window with a caption, a close box
// and a fixed single border, without minimise or maximise buttons, showing the
// program's icon. Its drawing goes to a persistent image of its client area,
// from which it repaints; its controls lie over that image.
#pragma once

#include <functional>

#include "toolkit/win32/container_of.h"
#include "toolkit/win32/surface.h"
#include "toolkit/win32/window.h"

namespace tk::win32 {

class Win32DialogForm final : public ContainerOf<DialogForm>, private WindowOwner {
 public:
  // The window is made at once, hidden.
  Win32DialogForm(const DialogFormDesign& design, TwipsPerPixel twips, PictureStore& pictures);
  ~Win32DialogForm() override;
  Win32DialogForm(const Win32DialogForm&) = delete;
  Win32DialogForm& operator=(const Win32DialogForm&) = delete;

  Hwnd WindowHandle() override;
  void Move(int left, int top) override;
  int ScaleWidth() const override { return image_.Width(); }
  int ScaleHeight() const override { return image_.Height(); }
  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void SetPaint(std::function<void()> handler) override { paint_ = std::move(handler); }
  void ShowModal() override;
  void Unload() override;
  void SetUnload(std::function<void()> handler) override { unload_ = std::move(handler); }
  void SetCloseRequest(std::function<void()> handler) override {
    close_request_ = std::move(handler);
  }
  void SetDialogKeys(std::function<void()> enter, std::function<void()> escape) override {
    enter_ = std::move(enter);
    escape_ = std::move(escape);
  }

 private:
  void PaintOwn(HDC dc) override;
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  // The image follows the client area; the paint handler redraws it.
  void Resized(HWND window);
  void RequestClose();
  // Whether a command was Enter's or Escape's and had its handler.
  bool OnDialogKey(WORD command);

  Colour back_colour_;
  Surface image_;
  bool shown_ = false;
  bool unloading_ = false;
  std::function<void()> paint_;
  std::function<void()> unload_;
  std::function<void()> close_request_;
  std::function<void()> enter_;
  std::function<void()> escape_;
};

}  // namespace tk::win32
