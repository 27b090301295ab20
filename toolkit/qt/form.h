// A form: a top-level window with picture boxes, labels and timers on it.
// Placed in twips; the controls on it in pixels.
#pragma once

#include <memory>
#include <vector>

#include <QPointer>

#include "toolkit/qt/device_scale.h"
#include "toolkit/qt/form_widget.h"
#include "toolkit/qt/handles.h"
#include "toolkit/qt/input_grab.h"
#include "toolkit/qt/label.h"
#include "toolkit/qt/monitor_covers.h"
#include "toolkit/qt/picture_box.h"
#include "toolkit/qt/stretch_image.h"
#include "toolkit/qt/timer.h"
#include "toolkit/qt/twips.h"
#include "toolkit/toolkit.h"
#include "toolkit/x11/x11_windows.h"

namespace tk::qt {

class QtForm final : public Form {
 public:
  // display is the X display to tell about the window, or nullptr off X11;
  // scale is the screen's device pixels a layout pixel, for the picture boxes.
  QtForm(const FormDesign& design, Handles& handles, TwipsPerPixel twips, Display* display,
         DeviceScale scale);
  ~QtForm() override;
  QtForm(const QtForm&) = delete;
  QtForm& operator=(const QtForm&) = delete;

  Hwnd WindowHandle() override { return hwnd_; }
  void Move(double left, double top, double width, double height) override;
  void SetBackColour(Colour colour) override;
  void SetWindowStateNormal() override;
  void Show() override;
  void Unload() override;

  PictureBox& AddPictureBox(const PictureBoxDesign& design) override;
  Label& AddLabel(const LabelDesign& design) override;
  Timer& AddTimer(int interval_ms, std::function<void()> on_tick) override;
  StretchImage& AddStretchImage(const StretchImageDesign& design) override;

  void SetInputHandlers(InputHandlers handlers) override;
  void SetQueryUnload(std::function<void()> handler) override {
    query_unload_ = std::move(handler);
  }
  void SetCloseRequest(std::function<void()> handler) override {
    close_request_ = std::move(handler);
  }

  // HWND_TOPMOST: the window stays above the others from now on. A window
  // inside another program's stays where that program has it.
  void StayOnTop();
  // Before each yield: puts on the screen what the boxes drew without their
  // persistent images, and takes the input if it is still to be had.
  void BeforeYield();
  // A close asked for from outside: the close-request handler, or without one
  // an unload. Nothing once the form is unloaded.
  void RequestClose();
  // The X window of the form as it is now, or 0 when it has none.
  XWindow NativeWindow() const;
  // The window, or nullptr once it is unloaded.
  FormWidget* Widget() const { return widget_; }

 private:
  // Whether the window lives inside another program's (a preview, a hack).
  bool Embedded() const;
  // Where the controls go, or nullptr once the form is unloaded.
  QWidget* Content() const { return widget_ ? widget_->Content() : nullptr; }
  // What X11 window managers read before the window is mapped.
  void TellWindowManager();

  Handles& handles_;
  TwipsPerPixel twips_;
  Display* display_;
  DeviceScale scale_;
  bool in_taskbar_;
  InputGrab grab_;
  MonitorCovers covers_;
  QPointer<FormWidget> widget_;
  Hwnd hwnd_;
  std::vector<std::unique_ptr<QtPictureBox>> boxes_;
  std::vector<std::unique_ptr<QtLabel>> labels_;
  std::vector<std::unique_ptr<QtTimer>> timers_;
  std::vector<std::unique_ptr<QtStretchImage>> images_;
  std::function<void()> query_unload_;
  std::function<void()> close_request_;
};

}  // namespace tk::qt
