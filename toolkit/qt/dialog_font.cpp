#include "toolkit/qt/dialog_font.h"

#include "toolkit/qt/caption_font.h"
#include "toolkit/toolkit.h"

namespace tk::qt {

QFont DialogFont(const Font& font) {
  QFont qt_font = CaptionFont({.font_name = font.name,
                               .point_size = font.point_size,
                               .japanese_charset = font.japanese_charset});
  qt_font.setBold(font.bold);
  qt_font.setItalic(font.italic);
  qt_font.setUnderline(font.underline);
  return qt_font;
}

}  // namespace tk::qt
