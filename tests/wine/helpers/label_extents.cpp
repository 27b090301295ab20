// Prints, one line for each argument, the width in pixels that the text takes
// on one line in the settings dialog's font ("ＭＳ Ｐゴシック" 9.75 point,
// Shift-JIS), whichever font this Windows puts in its place:
//
//   extent 45
#include <cstdio>
#include <string>

#include "toolkit/win32/caption_font.h"
#include "toolkit/win32/win32_api.h"

int wmain(int argc, wchar_t** argv) {
  HFONT font = tk::win32::CreateCaptionFont(
      tk::Font{.name = u"ＭＳ Ｐゴシック", .point_size = 9.75, .japanese_charset = true});
  if (!font) return 1;
  HDC dc = GetDC(nullptr);
  const HGDIOBJ before = SelectObject(dc, font);
  for (int i = 1; i < argc; ++i) {
    const std::wstring text = argv[i];
    SIZE size{};
    GetTextExtentPoint32W(dc, text.c_str(), static_cast<int>(text.size()), &size);
    std::printf("extent %ld\n", size.cx);
  }
  SelectObject(dc, before);
  ReleaseDC(nullptr, dc);
  DeleteObject(font);
  return 0;
}
