// A full-screen saver form on the primary monitor, and a cover of the form's
// back colour (MonitorCover) over every other, for as long as the form is
// shown: a monitor plugged in meanwhile gets one too, one unplugged loses
// its, and when another monitor becomes the primary (the primary unplugged)
// the form moves there and the covers follow.
#pragma once

#include <memory>
#include <vector>

#include <QObject>
#include <QPointer>

#include "toolkit/qt/monitor_cover.h"

typedef struct _XDisplay Display;
class QScreen;

namespace tk::qt {

class MonitorCovers {
 public:
  // display is the X display to tell about the windows, or nullptr off X11.
  explicit MonitorCovers(Display* display) : display_(display) {}
  ~MonitorCovers();
  MonitorCovers(const MonitorCovers&) = delete;
  MonitorCovers& operator=(const MonitorCovers&) = delete;

  // Once the form is full screen on the primary monitor; a second call makes
  // no second cover.
  void Cover(QWidget& form);
  // Usually called from inside a handler that a cover's input ran, so the
  // covers go once it has returned.
  void Remove();

 private:
  // A cover and the monitor it was made for: Qt moves the windows of a
  // monitor that goes to the primary before the cover can be taken away.
  struct Covered {
    QScreen* screen;
    QPointer<MonitorCover> cover;
  };

  void FollowPrimary(QScreen* primary);
  // Every monitor but the primary covered, and no cover left of one that went.
  void Update();
  void Add(QScreen* screen, const QRect& show);

  Display* display_;
  QPointer<QWidget> form_;
  std::vector<Covered> covers_;
  // Holds the connections to the application's screen signals.
  std::unique_ptr<QObject> watch_;
};

}  // namespace tk::qt
