#include "toolkit/qt/monitor_covers.h"

#include <algorithm>

#include <QGuiApplication>
#include <QScreen>

#include "toolkit/x11/x11_windows.h"

namespace tk::qt {
namespace {

void TakeAway(MonitorCover* cover) {
  if (!cover) return;
  cover->hide();
  cover->deleteLater();
}

}  // namespace

MonitorCovers::~MonitorCovers() {
  for (const Covered& covered : covers_) delete covered.cover;
}

void MonitorCovers::Cover(QWidget& form) {
  form_ = &form;
  watch_ = std::make_unique<QObject>();
  QObject::connect(qApp, &QGuiApplication::screenAdded, watch_.get(), [this] { Update(); });
  // The monitor that goes is no longer among the application's screens.
  QObject::connect(qApp, &QGuiApplication::screenRemoved, watch_.get(), [this] { Update(); });
  QObject::connect(qApp, &QGuiApplication::primaryScreenChanged, watch_.get(),
                   [this](QScreen* primary) { FollowPrimary(primary); });
  Update();
}

void MonitorCovers::Remove() {
  watch_.reset();
  for (const Covered& covered : covers_) TakeAway(covered.cover);
  covers_.clear();
  form_.clear();
}

void MonitorCovers::FollowPrimary(QScreen* primary) {
  if (!form_ || !primary) return;
  form_->setScreen(primary);
  form_->setGeometry(primary->geometry());
  Update();
}

void MonitorCovers::Update() {
  const QScreen* primary = QGuiApplication::primaryScreen();
  if (!form_ || !primary) return;
  const QRect show = primary->geometry();
  const QList<QScreen*> screens = QGuiApplication::screens();
  std::erase_if(covers_, [&](const Covered& covered) {
    if (covered.cover && covered.screen != primary && screens.contains(covered.screen) &&
        covered.cover->KeepClearOf(show)) {
      return false;
    }
    TakeAway(covered.cover);
    return true;
  });
  for (QScreen* screen : screens) {
    const bool covered = std::any_of(covers_.begin(), covers_.end(),
                                     [screen](const Covered& c) { return c.screen == screen; });
    if (screen != primary && !covered) Add(screen, show);
  }
}

void MonitorCovers::Add(QScreen* screen, const QRect& show) {
  auto* cover = new MonitorCover(*form_, *screen);
  if (display_) SkipTaskbar(display_, cover->winId());
  if (!cover->KeepClearOf(show)) {
    delete cover;
    return;
  }
  covers_.push_back({screen, cover});
}

}  // namespace tk::qt
