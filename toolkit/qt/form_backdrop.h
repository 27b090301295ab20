// The whole of a form on X11: a child window under all of the form's controls
// whose background the X server fills with the form's colour. Qt paints it
// nowhere, so that its backing store of the whole form holds only what the
// controls drawn through it (the captions) cover, and the rest of the store's
// pages are never touched: on a large screen that is most of the program's
// memory. A picture box on it puts its image on its own window.
#pragma once

#include <QRegion>
#include <QWidget>

#include <vector>

namespace tk::qt {

class FormBackdrop final : public QWidget {
 public:
  explicit FormBackdrop(QWidget* form);

  // Qt hands a widget that paints on the screen no painter of its own.
  QPaintEngine* paintEngine() const override { return nullptr; }

  // What of the region the X server is to fill with the form's colour: the
  // part no control drawn through the backing store covers, each control
  // drawing all of its rectangle, or of its mask.
  QRegion Bare(const QRegion& region) const;

 protected:
  bool event(QEvent* event) override;
  void paintEvent(QPaintEvent* event) override;

 private:
  std::vector<QWidget*> DrawnThroughTheStore() const;
};

bool IsBackdrop(const QWidget* widget);

}  // namespace tk::qt
