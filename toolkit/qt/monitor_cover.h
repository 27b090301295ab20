// A plain window over one monitor beside the saver's: it shows the form's
// back colour, and every key, button and movement it gets goes to the form
// as the form's own, at the same place on the desktop in the form's pixels,
// so that input on any monitor ends the saver by the form's rules.
#pragma once

#include <QPointer>
#include <QRegion>
#include <QWidget>

class QScreen;

namespace tk::qt {

// What of a monitor a cover may hide, on the desktop: all of it but where the
// show is. Monitors may overlap (a clone, or the monitor the X server makes of
// an output once the one set over it is gone), and the show stays in sight.
QRegion CoverArea(const QRect& monitor, const QRect& show);

class MonitorCover final : public QWidget {
 public:
  MonitorCover(QWidget& form, QScreen& screen);

  // Shows the cover over the part of its monitor that CoverArea leaves it;
  // false, and nothing shown, when that is nothing.
  bool KeepClearOf(const QRect& show);

 protected:
  bool event(QEvent* event) override;

 private:
  void PassMouseOn(const QMouseEvent& event);

  QPointer<QWidget> form_;
  QRect monitor_;
};

}  // namespace tk::qt
