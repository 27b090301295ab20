// What Qt is shown of the command line: the program's name only, since Qt
// would take switches such as -style for itself; and X11 for the platform
// unless the user names one in QT_QPA_PLATFORM. In a Wayland session Qt
// would choose its Wayland platform, where the single-instance test, the
// claim of the screen, the covers of the other monitors, the input grab and
// the hack's host window, all X11's, are not to be had: the program runs on
// XWayland there.
#pragma once

#include <vector>

namespace tk::qt {

class QtArguments {
 public:
  // program is argv[0], or nullptr; platform_variable is QT_QPA_PLATFORM's
  // value, or nullptr when it is not set.
  QtArguments(char* program, const char* platform_variable);
  QtArguments(const QtArguments&) = delete;
  QtArguments& operator=(const QtArguments&) = delete;

  // As QApplication takes them; they live as long as this.
  int& Count() { return count_; }
  char** Values() { return values_.data(); }

 private:
  std::vector<char*> values_;
  int count_;
};

}  // namespace tk::qt
