/*
 * Counts frames and, at the first frame a second or more after the last look, shows the averages
 * since then in a label and starts counting anew.
 */
#include "toolkit/qt/fps_overlay.h"

#include <time.h>

#include <cstdio>

#include <QFont>
#include <QLabel>
#include <QWidget>

namespace tk::qt {
namespace {

constexpr int kMargin = 4;

// Sums the processor time of all the process's threads, so the load can pass 100% on several
// cores.
double ProcessorSeconds() {
  timespec now{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
  return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// "FPS: 19.8\nLoad: 3.5%" for that many frames and that much processor time
// in the seconds between two looks.
QString FpsText(int frames, double seconds, double processor_seconds) {
  char text[64];
  // 20 frames and 0.035 s of processor time in 1.01 s give 19.8 and 3.5%.
  std::snprintf(text, sizeof text, "FPS: %.1f\nLoad: %.1f%%", frames / seconds,
                100.0 * processor_seconds / seconds);
  return QString::fromLatin1(text);
}

}  // namespace

FpsOverlay::FpsOverlay(QWidget* window)
    : label_(new QLabel(window)), since_(Clock::now()), processor_since_(ProcessorSeconds()) {
  QFont font(QStringLiteral("Monospace"));
  font.setStyleHint(QFont::Monospace);
  font.setBold(true);
  label_->setFont(font);
  label_->setStyleSheet(QStringLiteral("color: white; background: black; padding: 2px;"));
  // Hidden until the first full interval has figures to show.
  label_->hide();
}

void FpsOverlay::Frame() {
  ++frames_;
  const Clock::time_point now = Clock::now();
  const double seconds = std::chrono::duration<double>(now - since_).count();
  // This also keeps the divisor at 1 or more; label_ turns null once the window has deleted its
  // label.
  if (seconds < 1.0 || !label_) return;
  const double processor = ProcessorSeconds();
  label_->setText(FpsText(frames_, seconds, processor - processor_since_));
  label_->adjustSize();
  // The window may have taken its size since the last look.
  const QWidget* window = label_->parentWidget();
  label_->move(kMargin, window->height() - label_->height() - kMargin);
  label_->show();
  // Keeps it above sibling widgets added or raised since.
  label_->raise();
  frames_ = 0;
  since_ = now;
  processor_since_ = processor;
}

}  // namespace tk::qt
