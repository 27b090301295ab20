// A plain window over one monitor beside the saver's: it shows the form's
// back colour, and every key, button and movement it gets goes to the form
// as the form's own, at the same place on the desktop in the form's pixels,
// so that input on any monitor ends the saver by the form's rules.
#pragma once

#include <QPointer>
#include <QWidget>

class QScreen;

namespace tk::qt {

class MonitorCover final : public QWidget {
 public:
  MonitorCover(QWidget& form, QScreen& screen);

 protected:
  bool event(QEvent* event) override;

 private:
  void PassMouseOn(const QMouseEvent& event);

  QPointer<QWidget> form_;
};

}  // namespace tk::qt
