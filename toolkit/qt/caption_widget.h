// The window side of a caption: its text drawn once, over the colour of the
// form it lies on, exactly as a plain label would draw it, and copied from
// that image whenever the widget repaints. The ticker moves its captions
// every frame; laying their text out anew each time cost more than all of
// the frame's squares.
#pragma once

#include <QImage>
#include <QString>
#include <QWidget>

namespace tk::qt {

class CaptionWidget final : public QWidget {
 public:
  explicit CaptionWidget(QWidget* form);

  void SetText(const QString& text);
  const QString& Text() const { return text_; }

 protected:
  void paintEvent(QPaintEvent* event) override;
  void changeEvent(QEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;

 private:
  void Draw();

  QString text_;
  QImage drawn_;
};

}  // namespace tk::qt
