// What a hack started with -fps draws in its bottom left corner, as
// XScreenSaver's own hacks do: the frames a second and the share of one
// processor core the program takes, renewed once a second.
#pragma once

#include <chrono>

#include <QPointer>

class QLabel;
class QWidget;

namespace tk::qt {

class FpsOverlay {
 public:
  // On the show's window; it goes with the window.
  explicit FpsOverlay(QWidget* window);

  // Once a frame.
  void Frame();

 private:
  using Clock = std::chrono::steady_clock;

  QPointer<QLabel> label_;
  int frames_ = 0;
  Clock::time_point since_;
  double processor_since_;
};

}  // namespace tk::qt
