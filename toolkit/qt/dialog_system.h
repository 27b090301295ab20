// The settings dialog's toolkit on Qt: its forms, and the Windows calls it
// makes, answered from Qt and the X server.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/dialog.h"
#include "toolkit/qt/dialog_form.h"
#include "toolkit/qt/handles.h"
#include "toolkit/qt/twips.h"

struct xcb_connection_t;

namespace tk::qt {

class QtDialogSystem final : public DialogSystem {
 public:
  // display and connection are Qt's on X11, or nullptr off it.
  QtDialogSystem(Handles& handles, TwipsPerPixel twips, Display* display,
                 xcb_connection_t* connection);

  DialogForm& CreateDialogForm(const DialogFormDesign& design) override;
  bool GetCursorPos(Point& point) override;
  // The deepest window under the point: one of ours by its handle (a label or
  // an image counts as its container, having no window of its own), another
  // program's by its X window id.
  Hwnd WindowFromPoint(Point point) override;
  bool GetWindowRect(Hwnd window, Rect& rect) override;
  // X11 has no such animation: an outline flies from the one rectangle to the
  // other. False when there is no X server to draw on.
  bool DrawAnimatedRects(Hwnd window, int animation, const Rect& from, const Rect& to) override;
  std::optional<Text> GetOpenFileName(const OpenFileRequest& request) override;
  // "open" only, through the desktop's handler of the file or address.
  std::int64_t ShellExecute(Hwnd owner, const Text& operation, const Text& file,
                            const Text& parameters, const Text& folder, int show) override;
  void SetMousePointer(MousePointer pointer) override;
  // Qt's message box, modal over the owner, in the font Japanese Windows
  // shows its messages in; the exclamation mark is Qt's warning icon.
  int MessageBoxA(Hwnd owner, const Text& text, const Text& caption, unsigned type) override;

  // What the program's closes from outside reach, as they reach its forms.
  void CloseForms();
  bool AnyFormLive() const;
  void OnWindowDestroyed(XWindow window);

 private:
  bool OnX11() const;

  Handles& handles_;
  TwipsPerPixel twips_;
  Display* display_;
  xcb_connection_t* connection_;
  std::vector<std::unique_ptr<QtDialogForm>> forms_;
  bool hourglass_ = false;
};

}  // namespace tk::qt
