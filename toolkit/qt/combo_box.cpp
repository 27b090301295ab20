#include "toolkit/qt/combo_box.h"

#include <QLineEdit>

#include "toolkit/qt/caption_font.h"
#include "toolkit/qt/qt_colour.h"
#include "toolkit/qt/text.h"

namespace tk::qt {

QtComboBox::QtComboBox(const ComboBoxDesign& design, QWidget* parent, const QRect& pixels)
    : widget_(new QComboBox(parent)) {
  widget_->setEditable(true);
  // A typed text stays a text: Enter adds nothing to the list.
  widget_->setInsertPolicy(QComboBox::NoInsert);
  widget_->setFont(DialogFont(design.font));
  QPalette colours = widget_->palette();
  colours.setColor(QPalette::Base, ToQColor(design.back_colour));
  widget_->setPalette(colours);
  widget_->lineEdit()->setPalette(colours);
  widget_->setGeometry(pixels);
  widget_->show();
}

Text QtComboBox::CurrentText() const { return widget_ ? ToText(widget_->currentText()) : Text(); }

void QtComboBox::SetText(const Text& text) {
  if (widget_) widget_->setEditText(ToQString(text));
}

void QtComboBox::AddItem(const Text& item) {
  if (!widget_) return;
  // Qt makes the first item of a list the current one, and its text the
  // combo box's; a combo box of Windows keeps the text it has.
  const QString text = widget_->currentText();
  widget_->addItem(ToQString(item));
  widget_->setEditText(text);
}

void QtComboBox::SetEnabled(bool enabled) {
  enabled_ = enabled;
  if (widget_) widget_->setEnabled(enabled);
}

}  // namespace tk::qt
