// The dialog's combo box: a real Windows combo box with an editable field
// (CBS_DROPDOWN), a child window of its container. Its container paints the
// field in the designed back colour.
#pragma once

#include <optional>

#include "toolkit/dialog.h"
#include "toolkit/win32/twips.h"
#include "toolkit/win32/win32_api.h"

namespace tk::win32 {

class Win32ComboBox final : public ComboBox {
 public:
  Win32ComboBox(const ComboBoxDesign& design, HWND container, TwipsPerPixel twips);
  ~Win32ComboBox() override;
  Win32ComboBox(const Win32ComboBox&) = delete;
  Win32ComboBox& operator=(const Win32ComboBox&) = delete;

  Text CurrentText() const override;
  void SetText(const Text& text) override;
  void AddItem(const Text& item) override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override;

  // For the container's WM_CTLCOLOREDIT and WM_CTLCOLORLISTBOX: the brush of
  // the field and its list when the message comes from this box.
  std::optional<LRESULT> OnColour(HWND from, HDC dc) const;

 private:
  HWND window_;
  HFONT font_;
  Colour back_colour_;
};

}  // namespace tk::win32
