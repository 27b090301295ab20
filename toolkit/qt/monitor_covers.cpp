#include "toolkit/qt/monitor_covers.h"

#include <QGuiApplication>
#include <QScreen>

#include "toolkit/qt/x11_windows.h"

namespace tk::qt {
namespace {

void TakeAway(MonitorCover* cover) {
  if (!cover) return;
  cover->hide();
  cover->deleteLater();
}

}  // namespace

MonitorCovers::~MonitorCovers() {
  for (const auto& cover : covers_) delete cover;
}

void MonitorCovers::Cover(QWidget& form) {
  form_ = &form;
  watch_ = std::make_unique<QObject>();
  QObject::connect(qApp, &QGuiApplication::screenAdded, watch_.get(),
                   [this](QScreen* screen) { Add(screen); });
  QObject::connect(qApp, &QGuiApplication::screenRemoved, watch_.get(),
                   [this](QScreen* screen) { Drop(screen); });
  for (QScreen* screen : QGuiApplication::screens()) Add(screen);
}

void MonitorCovers::Remove() {
  watch_.reset();
  for (const auto& cover : covers_) TakeAway(cover);
  covers_.clear();
  form_.clear();
}

void MonitorCovers::Add(QScreen* screen) {
  if (!form_ || screen == form_->screen()) return;
  for (const auto& cover : covers_) {
    if (cover && cover->screen() == screen) return;
  }
  auto* cover = new MonitorCover(*form_, *screen);
  if (display_) SkipTaskbar(display_, cover->winId());
  cover->showFullScreen();
  covers_.emplace_back(cover);
}

void MonitorCovers::Drop(QScreen* screen) {
  std::erase_if(covers_, [screen](const QPointer<MonitorCover>& cover) {
    if (cover && cover->screen() != screen) return false;
    TakeAway(cover);
    return true;
  });
}

}  // namespace tk::qt
