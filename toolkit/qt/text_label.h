// A label of the dialog: a QLabel of a fixed size with a transparent
// background, its text wrapped inside it, greyed when disabled. The Japanese
// fonts Linux has in place of the program's are a little wider: a label one
// line high widens to show its text whole on that line, as the program's font
// shows it within the label's width, rather than wrapping it out of sight.
#pragma once

#include <QLabel>
#include <QPointer>

#include "toolkit/dialog.h"
#include "toolkit/qt/control_input.h"
#include "toolkit/qt/twips.h"

namespace tk::qt {

class LabelWidget final : public MouseToHandlers<QLabel> {
 public:
  LabelWidget(const TextLabelDesign& design, QWidget* parent);

  // Its place, in pixels of the container, before any widening.
  void Fit(const QRect& place);

 protected:
  void paintEvent(QPaintEvent* event) override;

 private:
  int Margins() const;

  bool border_;
  bool centred_;
};

class QtTextLabel final : public TextLabel {
 public:
  // A label whose mouse goes to what lies under it (as on a user-made
  // control, whose own handlers have it) takes no events itself.
  enum class Mouse { kOwn, kPassedOn };

  QtTextLabel(const TextLabelDesign& design, QWidget* parent, TwipsPerPixel twips, Mouse mouse);

  void SetCaption(const Text& caption) override;
  Text Caption() const override { return caption_; }
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  void SetForeColour(Colour colour) override;
  Colour ForeColour() const override { return fore_colour_; }
  void SetFont(const Font& font) override;
  Font CurrentFont() const override { return font_; }
  void Move(int left, int top, int width) override;
  int Height() const override { return place_.height; }
  void SetHandlers(ControlHandlers handlers) override;

  LabelWidget* Widget() const { return widget_; }

 private:
  void Fit();

  QPointer<LabelWidget> widget_;
  TwipsPerPixel twips_;
  Place place_;
  Text caption_;
  Font font_;
  Colour fore_colour_;
  bool enabled_ = true;
};

}  // namespace tk::qt
