// The window of a dialog form: a top-level window with a fixed single border,
// a close box and no minimise or maximise button, showing its persistent
// image as its background.
#pragma once

#include <QImage>
#include <QWidget>
#include <functional>

namespace tk::qt {

class DialogWidget final : public QWidget {
 public:
  // The image belongs to the form and outlives the widget.
  explicit DialogWidget(const QImage& image);

  // The close box: the window stays until the program unloads it.
  std::function<void()> close_request;
  // Every change of size, first: the image takes the new size.
  std::function<void(const QSize&)> resized;
  // The first show, and every change of size after it.
  std::function<void()> paint;
  // Enter and Escape that no control inside took.
  std::function<void()> enter;
  std::function<void()> escape;

 protected:
  void paintEvent(QPaintEvent* event) override;
  void closeEvent(QCloseEvent* event) override;
  void showEvent(QShowEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;

 private:
  const QImage& image_;
  bool shown_ = false;
};

}  // namespace tk::qt
