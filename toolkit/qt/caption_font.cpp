#include "toolkit/qt/caption_font.h"

#include <QStringList>

#include "toolkit/qt/text.h"

namespace tk::qt {
namespace {

// Fontconfig matches the Windows name of the Japanese UI font to a Latin font,
// whose fallback glyphs have other widths; so the name is followed by its
// romanised form and by the Japanese fonts Linux systems carry.
const QString kPGothic = QStringLiteral("ＭＳ Ｐゴシック");
const QStringList kJapaneseSubstitutes = {
    QStringLiteral("IPAPGothic"),
    QStringLiteral("IPAexGothic"),
    QStringLiteral("Noto Sans CJK JP"),
};

}  // namespace

QFont CaptionFont(const LabelDesign& design) {
  const QString name = ToQString(design.font_name);
  QStringList families{name};
  if (name == kPGothic) families += QStringLiteral("MS PGothic");
  if (name == kPGothic || design.japanese_charset) families += kJapaneseSubstitutes;
  QFont font;
  font.setFamilies(families);
  font.setPointSizeF(design.point_size);
  return font;
}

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
