// A dialog form on Qt: its window is sized so that its client area is what
// Windows leaves inside the outer size (a 3-pixel fixed frame on each side and
// a 19-pixel caption bar, its classic metrics at 96 dots per inch); a window
// manager adds a frame of its own around it. ShowModal runs Qt's event loop,
// where the form's handlers run, until the form is unloaded.
#pragma once

#include <QEventLoop>
#include <QImage>
#include <QPointer>
#include <functional>

#include "toolkit/qt/dialog_widget.h"
#include "toolkit/qt/qt_container.h"
#include "toolkit/x11/x11_windows.h"

namespace tk::qt {

inline constexpr int kDialogFramePixels = 3;
inline constexpr int kDialogCaptionPixels = 19;

class QtDialogForm final : public QtContainerOf<DialogForm> {
 public:
  // display is the X display to tell about the window, or nullptr off X11.
  QtDialogForm(const DialogFormDesign& design, DialogContext context, Display* display);
  ~QtDialogForm() override;
  QtDialogForm(const QtDialogForm&) = delete;
  QtDialogForm& operator=(const QtDialogForm&) = delete;

  Hwnd WindowHandle() override { return hwnd_; }
  void Move(int left, int top) override;
  int ScaleWidth() const override { return image_.width(); }
  int ScaleHeight() const override { return image_.height(); }
  void Line(int x1, int y1, int x2, int y2, Colour colour) override;
  void SetPaint(std::function<void()> handler) override;
  void ShowModal() override;
  void Unload() override;
  void SetUnload(std::function<void()> handler) override { unload_ = std::move(handler); }
  void SetCloseRequest(std::function<void()> handler) override {
    close_request_ = std::move(handler);
  }
  void SetDialogKeys(std::function<void()> enter, std::function<void()> escape) override;

  // A close asked for from outside: the close-request handler, or without one
  // an unload. Nothing once the form is unloaded.
  void RequestClose();
  // The X window of the form, or 0 when it has none.
  XWindow NativeWindow() const;
  DialogWidget* Widget() const { return widget_; }
  const QImage& Image() const { return image_; }

 protected:
  QWidget* Content() const override { return widget_; }

 private:
  void Resized(const QSize& size);

  Display* display_;
  QImage image_;
  Colour back_colour_;
  QPointer<DialogWidget> widget_;
  Hwnd hwnd_;
  QPointer<QEventLoop> modal_loop_;
  std::function<void()> unload_;
  std::function<void()> close_request_;
};

}  // namespace tk::qt
