#include "toolkit/win32/caption_font.h"

#include <cmath>

#include "toolkit/win32/text.h"

namespace tk::win32 {
namespace {

constexpr double kPointsPerInch = 72;

// A negative height asks for the character height, which is what a point size
// measures: 9.75 points are 13 pixels at 96 dots per inch.
int CharacterHeight(double point_size) {
  HDC screen = GetDC(nullptr);
  const int dots_per_inch = GetDeviceCaps(screen, LOGPIXELSY);
  ReleaseDC(nullptr, screen);
  return -static_cast<int>(std::lround(point_size * dots_per_inch / kPointsPerInch));
}

}  // namespace

HFONT CreateCaptionFont(const Font& design) {
  LOGFONTW font{};
  font.lfHeight = CharacterHeight(design.point_size);
  font.lfWeight = design.bold ? FW_BOLD : FW_NORMAL;
  font.lfItalic = design.italic ? TRUE : FALSE;
  font.lfUnderline = design.underline ? TRUE : FALSE;
  font.lfCharSet = design.japanese_charset ? SHIFTJIS_CHARSET : DEFAULT_CHARSET;
  font.lfOutPrecision = OUT_DEFAULT_PRECIS;
  font.lfClipPrecision = CLIP_DEFAULT_PRECIS;
  font.lfQuality = DEFAULT_QUALITY;
  font.lfPitchAndFamily = DEFAULT_PITCH | FF_DONTCARE;
  const std::wstring name = ToWide(design.name);
  // The face name field holds 31 characters and its terminating NUL.
  name.copy(font.lfFaceName, LF_FACESIZE - 1);
  return CreateFontIndirectW(&font);
}

HFONT CreateCaptionFont(const LabelDesign& design) {
  return CreateCaptionFont(Font{.name = design.font_name,
                                .point_size = design.point_size,
                                .japanese_charset = design.japanese_charset});
}

}  // namespace tk::win32
