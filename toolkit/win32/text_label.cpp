#include "toolkit/win32/text_label.h"

#include "toolkit/win32/caption_font.h"
#include "toolkit/win32/text.h"

namespace tk::win32 {
namespace {

// The greyed caption is the system's engraved look: the text in the
// highlight colour one pixel down and right, then in the grey text colour.
constexpr int kEngraveOffset = 1;
// The sunken single border: two pixels on each side.
constexpr int kBorderPixels = 2;

struct CaptionMetrics {
  int width = 0;         // pixels of the caption on one line
  int line_spacing = 0;  // pixels from one line to the next
};

CaptionMetrics Measure(HFONT font, const std::wstring& caption) {
  HDC dc = GetDC(nullptr);
  const HGDIOBJ before = SelectObject(dc, font);
  SIZE size{};
  GetTextExtentPoint32W(dc, caption.c_str(), static_cast<int>(caption.size()), &size);
  TEXTMETRICW metrics{};
  GetTextMetricsW(dc, &metrics);
  SelectObject(dc, before);
  ReleaseDC(nullptr, dc);
  return {static_cast<int>(size.cx),
          static_cast<int>(metrics.tmHeight + metrics.tmExternalLeading)};
}

}  // namespace

Win32TextLabel::Win32TextLabel(const TextLabelDesign& design, TwipsPerPixel twips,
                               LabelCanvas& canvas)
    : design_(design),
      twips_(twips),
      canvas_(canvas),
      bounds_(PlaceToPixels(design.place, twips)),
      font_(CreateCaptionFont(design.font)) {
  Fit();
}

Win32TextLabel::~Win32TextLabel() { DeleteObject(font_); }

void Win32TextLabel::SetCaption(const Text& caption) {
  Changed();
  design_.caption = caption;
  Fit();
  Changed();
}

void Win32TextLabel::SetEnabled(bool enabled) {
  enabled_ = enabled;
  Changed();
}

void Win32TextLabel::SetForeColour(Colour colour) {
  design_.fore_colour = colour;
  Changed();
}

void Win32TextLabel::SetFont(const Font& font) {
  Changed();
  design_.font = font;
  DeleteObject(font_);
  font_ = CreateCaptionFont(font);
  Fit();
  Changed();
}

void Win32TextLabel::Move(int left, int top, int width) {
  Changed();
  design_.place = {left, top, width, design_.place.height};
  Fit();
  Changed();
}

void Win32TextLabel::Fit() {
  bounds_ = PlaceToPixels(design_.place, twips_);
  const int margins = design_.single_border ? 2 * kBorderPixels : 0;
  const CaptionMetrics metrics = Measure(font_, ToWide(design_.caption));
  one_line_ = bounds_.bottom - bounds_.top - margins < 2 * metrics.line_spacing;
  const int excess = metrics.width + margins - (bounds_.right - bounds_.left);
  if (!one_line_ || excess <= 0) return;
  bounds_.right += excess;
  if (design_.centred) OffsetRect(&bounds_, -excess / 2, 0);
}

void Win32TextLabel::Paint(HDC dc) const {
  RECT area = bounds_;
  if (design_.single_border) {
    DrawEdge(dc, &area, EDGE_SUNKEN, BF_RECT | BF_ADJUST);
  }
  if (design_.caption.empty()) return;
  const HGDIOBJ before = SelectObject(dc, font_);
  SetBkMode(dc, TRANSPARENT);
  if (enabled_) {
    DrawCaption(dc, area, design_.fore_colour);
  } else {
    DrawCaption(dc,
                {area.left + kEngraveOffset, area.top + kEngraveOffset, area.right + kEngraveOffset,
                 area.bottom + kEngraveOffset},
                GetSysColor(COLOR_3DHILIGHT));
    DrawCaption(dc, area, GetSysColor(COLOR_GRAYTEXT));
  }
  SelectObject(dc, before);
}

void Win32TextLabel::Changed() const {
  canvas_.Invalidate(
      {bounds_.left, bounds_.top, bounds_.right + kEngraveOffset, bounds_.bottom + kEngraveOffset});
}

void Win32TextLabel::DrawCaption(HDC dc, RECT area, Colour colour) const {
  const std::wstring caption = ToWide(design_.caption);
  SetTextColor(dc, colour);
  const UINT align = design_.centred ? DT_CENTER : DT_LEFT;
  const UINT lines = one_line_ ? DT_SINGLELINE : DT_WORDBREAK;
  DrawTextW(dc, caption.c_str(), static_cast<int>(caption.size()), &area,
            align | lines | DT_NOPREFIX);
}

}  // namespace tk::win32
