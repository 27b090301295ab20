// The moment a window goes: unmapped or destroyed, as the X server tells,
// which a program's own end can lag behind (Wine's does by two seconds).
#pragma once

#include <string>

#include "tests/support/process.h"
#include "tests/support/virtual_display.h"

typedef struct _XDisplay Display;

namespace e2e {

class WindowEnd {
 public:
  // Watches the window from now on; a window already gone has ended.
  WindowEnd(const VirtualDisplay& display, const std::string& window_id);
  ~WindowEnd();
  WindowEnd(const WindowEnd&) = delete;
  WindowEnd& operator=(const WindowEnd&) = delete;

  // False when the window is still there after the time.
  bool Wait(milliseconds timeout);

 private:
  bool EndSeen();

  ::Display* x_ = nullptr;
  unsigned long window_ = 0;
  bool ended_ = false;
};

}  // namespace e2e
