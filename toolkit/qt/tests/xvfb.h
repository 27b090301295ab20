// A private X server for one test, on a display number it picks itself.
#pragma once

#include <memory>
#include <string>

#include "toolkit/qt/tests/child_process.h"

typedef struct _XDisplay Display;

namespace tk::qt {

class Xvfb {
 public:
  static constexpr int kWidth = 1024;
  static constexpr int kHeight = 768;

  Xvfb() : Xvfb(kWidth, kHeight) {}
  Xvfb(int width, int height);
  ~Xvfb();

  // Empty when Xvfb is not installed or did not start.
  const std::string& DisplayName() const { return display_name_; }

 private:
  std::unique_ptr<ChildProcess> server_;
  std::string display_name_;
};

// An Xlib connection that closes itself.
struct DisplayCloser {
  void operator()(Display* display) const;
};
using DisplayConnection = std::unique_ptr<Display, DisplayCloser>;
DisplayConnection OpenDisplay(const std::string& name);

}  // namespace tk::qt
