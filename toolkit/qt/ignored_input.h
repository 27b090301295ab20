// Input that never reaches the program's windows: a hack's host watches the
// keyboard and the pointer itself, and unlocks or ends the show as it sees fit.
#pragma once

#include <QObject>

namespace tk::qt {

class IgnoredInput final : public QObject {
 public:
  // Installs itself in the application for as long as it lives.
  IgnoredInput();
  ~IgnoredInput() override;
  IgnoredInput(const IgnoredInput&) = delete;
  IgnoredInput& operator=(const IgnoredInput&) = delete;

  bool eventFilter(QObject* watched, QEvent* event) override;
};

}  // namespace tk::qt
