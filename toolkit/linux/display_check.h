// What the program does when it cannot reach an X display, decided before Qt
// starts: Qt would abort, even for the starts that end at once anyway.
#pragma once

#include <optional>

#include "toolkit/types.h"

typedef struct _XDisplay Display;

namespace tk::qt {

// The check's own connection to the display is held until Qt has made its
// own. An X server that resets when its last client leaves (a plain Xvfb,
// xinit) would otherwise reset between the two and cut Qt's connection as it
// is made, which Qt answers with an abort.
class DisplayCheck {
 public:
  DisplayCheck() = default;
  ~DisplayCheck() { Release(); }
  DisplayCheck(const DisplayCheck&) = delete;
  DisplayCheck& operator=(const DisplayCheck&) = delete;

  // Nothing when the program can go on: the platform is not X11, or the
  // display opens. Otherwise the exit status to end with: 0, quietly, for a
  // start that would end at once (an unknown switch, or a preview, whose host
  // window cannot exist without a display); 1 for the saver and the settings
  // dialog, after one line on standard error saying why.
  std::optional<int> ExitWithoutDisplay(const Text& tail);
  // Once Qt is connected.
  void Release();

 private:
  Display* display_ = nullptr;
};

}  // namespace tk::qt
