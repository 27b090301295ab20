// The settings dialog's toolkit on Win32: its forms, and the Windows calls the
// dialog and its image buttons make, each the call itself.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/dialog.h"
#include "toolkit/win32/dialog_form.h"
#include "toolkit/win32/picture_store.h"
#include "toolkit/win32/twips.h"

namespace tk::win32 {

class Win32DialogSystem final : public DialogSystem {
 public:
  explicit Win32DialogSystem(TwipsPerPixel twips) : twips_(twips) {}

  DialogForm& CreateDialogForm(const DialogFormDesign& design) override;
  bool GetCursorPos(Point& point) override;
  Hwnd WindowFromPoint(Point point) override;
  bool GetWindowRect(Hwnd window, Rect& rect) override;
  bool DrawAnimatedRects(Hwnd window, int animation, const Rect& from, const Rect& to) override;
  std::optional<Text> GetOpenFileName(const OpenFileRequest& request) override;
  std::int64_t ShellExecute(Hwnd owner, const Text& operation, const Text& file,
                            const Text& parameters, const Text& folder, int show) override;
  void SetMousePointer(MousePointer pointer) override;
  int MessageBoxA(Hwnd owner, const Text& text, const Text& caption, unsigned type) override;

 private:
  TwipsPerPixel twips_;
  PictureStore pictures_;
  std::vector<std::unique_ptr<Win32DialogForm>> forms_;
};

}  // namespace tk::win32
