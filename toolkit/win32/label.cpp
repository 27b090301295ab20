#include "toolkit/win32/label.h"

#include "toolkit/numeric.h"
#include "toolkit/win32/caption_font.h"
#include "toolkit/win32/text.h"

namespace tk::win32 {
namespace {

int ToPixel(float position) { return static_cast<int>(num::RoundHalfEven(position)); }

// The advance of the text, not its ink: the ticker moves a caption by exactly
// this much to take it off the screen.
SIZE TextExtent(HFONT font, const std::wstring& text) {
  HDC dc = CreateCompatibleDC(nullptr);
  const HGDIOBJ before = SelectObject(dc, font);
  SIZE extent{};
  GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &extent);
  SelectObject(dc, before);
  DeleteDC(dc);
  return extent;
}

}  // namespace

Win32Label::Win32Label(const LabelDesign& design, LabelCanvas& canvas)
    : canvas_(canvas),
      font_(CreateCaptionFont(design)),
      colour_(design.fore_colour),
      left_(design.left),
      top_(design.top) {
  SetCaption(u"");
}

Win32Label::~Win32Label() { DeleteObject(font_); }

void Win32Label::SetCaption(const Text& caption) {
  canvas_.Invalidate(InkBounds());
  caption_ = caption;
  wide_caption_ = ToWide(caption);
  extent_ = TextExtent(font_, wide_caption_);
  canvas_.Invalidate(InkBounds());
}

void Win32Label::SetLeft(float left) {
  canvas_.Invalidate(InkBounds());
  left_ = left;
  canvas_.Invalidate(InkBounds());
}

void Win32Label::Paint(HDC dc) const {
  // A moving caption repaints only its old and new places; the other captions
  // need no text laid out for that.
  const RECT bounds = InkBounds();
  if (wide_caption_.empty() || !RectVisible(dc, &bounds)) return;
  const HGDIOBJ before = SelectObject(dc, font_);
  SetTextColor(dc, colour_);
  SetBkMode(dc, TRANSPARENT);
  TextOutW(dc, ToPixel(left_), ToPixel(top_), wide_caption_.c_str(),
           static_cast<int>(wide_caption_.size()));
  SelectObject(dc, before);
}

RECT Win32Label::InkBounds() const {
  const int overhang = extent_.cy / 4;
  const int left = ToPixel(left_);
  const int top = ToPixel(top_);
  return {left - overhang, top, left + extent_.cx + overhang, top + extent_.cy};
}

}  // namespace tk::win32
