// The dialog's combo box: a drop-down QComboBox whose text can also be typed.
#pragma once

#include <QComboBox>
#include <QPointer>

#include "toolkit/dialog.h"

namespace tk::qt {

class QtComboBox final : public ComboBox {
 public:
  QtComboBox(const ComboBoxDesign& design, QWidget* parent, const QRect& pixels);

  Text CurrentText() const override;
  void SetText(const Text& text) override;
  void AddItem(const Text& item) override;
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }

  QComboBox* Widget() const { return widget_; }

 private:
  QPointer<QComboBox> widget_;
  bool enabled_ = true;
};

}  // namespace tk::qt
