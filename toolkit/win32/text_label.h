// A label of a fixed size, drawn by its container with a transparent
// background: its caption wraps inside it, left-aligned or centred, within a
// sunken single border if it has one, and greyed while it is disabled. A
// Windows without the program's font substitutes a wider one: a label one
// line high widens to show its text whole on that line, as the program's font
// shows it within the label's width, rather than wrapping it out of sight.
#pragma once

#include "toolkit/dialog.h"
#include "toolkit/win32/label.h"
#include "toolkit/win32/twips.h"
#include "toolkit/win32/windowless.h"

namespace tk::win32 {

class Win32TextLabel final : public TextLabel, public Windowless {
 public:
  Win32TextLabel(const TextLabelDesign& design, TwipsPerPixel twips, LabelCanvas& canvas);
  ~Win32TextLabel() override;
  Win32TextLabel(const Win32TextLabel&) = delete;
  Win32TextLabel& operator=(const Win32TextLabel&) = delete;

  void SetCaption(const Text& caption) override;
  Text Caption() const override { return design_.caption; }
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  void SetForeColour(Colour colour) override;
  Colour ForeColour() const override { return design_.fore_colour; }
  void SetFont(const Font& font) override;
  Font CurrentFont() const override { return design_.font; }
  void Move(int left, int top, int width) override;
  int Height() const override { return design_.place.height; }
  void SetHandlers(ControlHandlers handlers) override { handlers_ = std::move(handlers); }

  void Paint(HDC dc) const override;
  RECT Bounds() const override { return bounds_; }
  bool TakesMouse() const override { return enabled_; }
  const ControlHandlers& Handlers() const override { return handlers_; }
  bool ShowsHand() const override { return design_.hand_pointer; }

 private:
  // The bounds from the place, widened for a one-line caption that needs it.
  void Fit();
  void DrawCaption(HDC dc, RECT area, Colour colour) const;
  // Also the pixel the engraved caption reaches beyond the label.
  void Changed() const;

  TextLabelDesign design_;
  TwipsPerPixel twips_;
  LabelCanvas& canvas_;
  RECT bounds_;
  HFONT font_;
  bool one_line_ = false;
  bool enabled_ = true;
  ControlHandlers handlers_;
};

}  // namespace tk::win32
