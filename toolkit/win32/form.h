// A form: a top-level window with picture boxes, labels and timers on it.
// Placed in twips; the controls on it in pixels. The form paints its own back
// colour and its labels; its picture boxes are child windows over them.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "toolkit/toolkit.h"
#include "toolkit/win32/box_registry.h"
#include "toolkit/win32/label.h"
#include "toolkit/win32/picture_box.h"
#include "toolkit/win32/stretch_image.h"
#include "toolkit/win32/timer.h"
#include "toolkit/win32/twips.h"
#include "toolkit/win32/window.h"

namespace tk::win32 {

class Win32Form final : public Form, private WindowOwner, private LabelCanvas {
 public:
  Win32Form(const FormDesign& design, BoxRegistry& boxes, TwipsPerPixel twips);
  ~Win32Form() override;
  Win32Form(const Win32Form&) = delete;
  Win32Form& operator=(const Win32Form&) = delete;

  Hwnd WindowHandle() override;
  void Move(double left, double top, double width, double height) override;
  void SetBackColour(Colour colour) override;
  void SetWindowStateNormal() override;
  void Show() override;
  void Unload() override;

  PictureBox& AddPictureBox(const PictureBoxDesign& design) override;
  Label& AddLabel(const LabelDesign& design) override;
  Timer& AddTimer(int interval_ms, std::function<void()> on_tick) override;
  StretchImage& AddStretchImage(const StretchImageDesign& design) override;

  void SetInputHandlers(InputHandlers handlers) override { handlers_ = std::move(handlers); }
  void SetQueryUnload(std::function<void()> handler) override {
    query_unload_ = std::move(handler);
  }
  void SetCloseRequest(std::function<void()> handler) override {
    close_request_ = std::move(handler);
  }

  // The window, or nullptr once the form is unloaded.
  HWND Window() const { return window_; }
  // Before each yield: puts on the screen what the boxes drew without their
  // persistent images.
  void BeforeYield();
  // Key preview: the yield hands the form every key meant for its windows.
  void PreviewKey(WPARAM virtual_key);

 private:
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;
  // The window's going, or the session's, as something outside the form
  // decided it.
  std::optional<LRESULT> OnEnding(UINT message, WPARAM wparam);
  void RequestClose();
  void Invalidate(const RECT& rect) override;
  void Paint(HWND window);

  BoxRegistry& boxes_;
  TwipsPerPixel twips_;
  Colour back_colour_ = GetSysColor(COLOR_BTNFACE);
  HWND window_ = nullptr;
  // The window is on its way out, at the form's own wish or not.
  bool destroying_ = false;
  std::vector<std::unique_ptr<Win32PictureBox>> pictures_;
  std::vector<std::unique_ptr<Win32Label>> labels_;
  std::vector<std::unique_ptr<Win32Timer>> timers_;
  std::vector<std::unique_ptr<Win32StretchImage>> images_;
  InputHandlers handlers_;
  std::function<void()> query_unload_;
  std::function<void()> close_request_;
};

}  // namespace tk::win32
