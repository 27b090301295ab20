#include "toolkit/qt/label.h"

#include <QFontMetrics>

#include "toolkit/numeric.h"
#include "toolkit/qt/caption_font.h"
#include "toolkit/qt/picture_widget.h"
#include "toolkit/qt/text.h"

namespace tk::qt {
namespace {

CaptionWidget* MakeLabel(const LabelDesign& design, const QFont& font, QWidget* form) {
  auto* label = new CaptionWidget(form);
  label->setFont(font);
  QPalette palette = label->palette();
  palette.setColor(QPalette::WindowText,
                   QColor::fromRgb(RedOf(design.fore_colour), GreenOf(design.fore_colour),
                                   BlueOf(design.fore_colour)));
  label->setPalette(palette);
  // A label has no window of its own in the toolkit the saver was made on: it
  // is painted on the form, beneath the form's picture boxes, and the mouse
  // over it is over the form.
  label->setAttribute(Qt::WA_TransparentForMouseEvents);
  // A box that puts its image on a window of its own lies over the form's
  // drawing by the X server's order, and only inside the window's shape. Qt
  // takes such a box for opaque over the whole of its rectangle: beneath it
  // in Qt's order, the label would not be drawn there at all, though the
  // form shows beside the box's round shape.
  if (!PictureWidget::PaintsOnScreenOn(form)) label->lower();
  label->show();
  return label;
}

}  // namespace

QtLabel::QtLabel(const LabelDesign& design, QWidget* form)
    : font_(CaptionFont(design)), left_(design.left), top_(design.top) {
  if (form) label_ = MakeLabel(design, font_, form);
  SetCaption(u"");
}

void QtLabel::SetCaption(const Text& caption) {
  caption_ = caption;
  const QString text = ToQString(caption);
  // The advance, not the ink's bounding box: the ticker moves a caption by
  // exactly this much to take it off the screen.
  const QFontMetrics metrics(font_);
  width_ = metrics.horizontalAdvance(text);
  if (!label_) return;
  label_->SetText(text);
  label_->resize(width_, metrics.height());
  Place();
}

void QtLabel::SetLeft(float left) {
  left_ = left;
  Place();
}

void QtLabel::Place() {
  if (!label_) return;
  label_->move(static_cast<int>(num::RoundHalfEven(left_)),
               static_cast<int>(num::RoundHalfEven(top_)));
}

}  // namespace tk::qt
