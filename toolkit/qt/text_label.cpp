#include "toolkit/qt/text_label.h"

#include <QFontMetrics>
#include <QPainter>

#include "toolkit/qt/caption_font.h"
#include "toolkit/qt/qt_colour.h"
#include "toolkit/qt/sunken_border.h"
#include "toolkit/qt/text.h"

namespace tk::qt {
namespace {

// The grey Windows draws a disabled label's text in.
const QColor kGreyed(128, 128, 128);

}  // namespace

LabelWidget::LabelWidget(const TextLabelDesign& design, QWidget* parent)
    : MouseToHandlers<QLabel>(parent), border_(design.single_border), centred_(design.centred) {
  setTextFormat(Qt::PlainText);
  setWordWrap(true);
  setAlignment((design.centred ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop);
  if (border_) setContentsMargins(kSunkenBorder, kSunkenBorder, kSunkenBorder, kSunkenBorder);
  if (design.hand_pointer) setCursor(Qt::PointingHandCursor);
  QPalette colours = palette();
  colours.setColor(QPalette::Disabled, QPalette::WindowText, kGreyed);
  setPalette(colours);
}

int LabelWidget::Margins() const { return border_ ? 2 * kSunkenBorder : 0; }

void LabelWidget::Fit(const QRect& place) {
  const QFontMetrics metrics(font());
  const bool one_line = place.height() - Margins() < 2 * metrics.lineSpacing();
  setWordWrap(!one_line);
  QRect shown = place;
  const int excess = metrics.horizontalAdvance(text()) + Margins() - place.width();
  if (one_line && excess > 0) {
    shown.setWidth(place.width() + excess);
    if (centred_) shown.translate(-excess / 2, 0);
  }
  setGeometry(shown);
}

void LabelWidget::paintEvent(QPaintEvent* event) {
  QLabel::paintEvent(event);
  if (!border_) return;
  QPainter painter(this);
  DrawSunkenBorder(painter, rect());
}

QtTextLabel::QtTextLabel(const TextLabelDesign& design, QWidget* parent, TwipsPerPixel twips,
                         Mouse mouse)
    : widget_(new LabelWidget(design, parent)),
      twips_(twips),
      place_(design.place),
      font_(design.font),
      fore_colour_(design.fore_colour) {
  widget_->setAttribute(Qt::WA_TransparentForMouseEvents, mouse == Mouse::kPassedOn);
  SetFont(design.font);
  SetForeColour(design.fore_colour);
  SetCaption(design.caption);
  widget_->show();
}

void QtTextLabel::SetCaption(const Text& caption) {
  caption_ = caption;
  if (widget_) widget_->setText(ToQString(caption));
  Fit();
}

void QtTextLabel::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

void QtTextLabel::SetForeColour(Colour colour) {
  fore_colour_ = colour;
  if (!widget_) return;
  QPalette colours = widget_->palette();
  for (const auto group : {QPalette::Active, QPalette::Inactive}) {
    colours.setColor(group, QPalette::WindowText, ToQColor(colour));
  }
  widget_->setPalette(colours);
}

void QtTextLabel::SetFont(const Font& font) {
  font_ = font;
  if (widget_) widget_->setFont(DialogFont(font));
  Fit();
}

void QtTextLabel::Move(int left, int top, int width) {
  place_ = {left, top, width, place_.height};
  Fit();
}

void QtTextLabel::Fit() {
  if (widget_) widget_->Fit(twips_.Pixels(place_));
}

void QtTextLabel::SetHandlers(ControlHandlers handlers) {
  if (widget_) widget_->input.handlers = std::move(handlers);
}

}  // namespace tk::qt
