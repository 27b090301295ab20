#include "toolkit/win32/combo_box.h"

#include <string>

#include "toolkit/win32/caption_font.h"
#include "toolkit/win32/text.h"

namespace tk::win32 {
namespace {

// The window's height is the field's and the list's together: the list shows
// this many items before it scrolls.
constexpr int kListItems = 10;

}  // namespace

Win32ComboBox::Win32ComboBox(const ComboBoxDesign& design, HWND container, TwipsPerPixel twips)
    : font_(CreateCaptionFont(design.font)), back_colour_(design.back_colour) {
  const RECT place = PlaceToPixels(design.place, twips);
  const int field = place.bottom - place.top;
  window_ = CreateWindowExW(
      0, L"COMBOBOX", L"", WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP | CBS_DROPDOWN,
      place.left, place.top, place.right - place.left, field * (kListItems + 1), container, nullptr,
      GetModuleHandleW(nullptr), nullptr);
  SendMessageW(window_, WM_SETFONT, reinterpret_cast<WPARAM>(font_), FALSE);
}

Win32ComboBox::~Win32ComboBox() {
  if (IsWindow(window_)) DestroyWindow(window_);
  DeleteObject(font_);
}

Text Win32ComboBox::CurrentText() const {
  const int length = GetWindowTextLengthW(window_);
  std::wstring text(static_cast<std::size_t>(length) + 1, L'\0');
  GetWindowTextW(window_, text.data(), length + 1);
  return FromWide(text.c_str());
}

void Win32ComboBox::SetText(const Text& text) { SetWindowTextW(window_, ToWide(text).c_str()); }

void Win32ComboBox::AddItem(const Text& item) {
  const std::wstring wide = ToWide(item);
  SendMessageW(window_, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(wide.c_str()));
}

void Win32ComboBox::SetEnabled(bool enabled) { EnableWindow(window_, enabled ? TRUE : FALSE); }

bool Win32ComboBox::Enabled() const { return IsWindowEnabled(window_) != FALSE; }

std::optional<LRESULT> Win32ComboBox::OnColour(HWND from, HDC dc) const {
  if (from != window_ && GetParent(from) != window_) return std::nullopt;
  SetBkColor(dc, back_colour_);
  SetDCBrushColor(dc, back_colour_);
  return reinterpret_cast<LRESULT>(GetStockObject(DC_BRUSH));
}

}  // namespace tk::win32
