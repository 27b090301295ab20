// Every monitor but the one a full-screen saver form is on gets a cover of
// the form's back colour (MonitorCover), for as long as the form is shown:
// a monitor plugged in meanwhile gets one too, and one unplugged loses its.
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

  // Once the form is full screen on its monitor; a second call makes no
  // second cover.
  void Cover(QWidget& form);
  // Usually called from inside a handler that a cover's input ran, so the
  // covers go once it has returned.
  void Remove();

 private:
  void Add(QScreen* screen);
  void Drop(QScreen* screen);

  Display* display_;
  QPointer<QWidget> form_;
  std::vector<QPointer<MonitorCover>> covers_;
  // Holds the connections to the application's screen signals.
  std::unique_ptr<QObject> watch_;
};

}  // namespace tk::qt
