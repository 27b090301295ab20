// Runs a full-screen form of the backend on the X server in DISPLAY, for the
// tests that look at it from outside. It reports what reaches the handlers on
// its output, one line each, and ends when its input closes.
#include <poll.h>
#include <unistd.h>

#include <cstdio>

#include <QApplication>

#include "toolkit/qt/qt_system.h"

namespace {

void Report(const char* what, const tk::MouseEvent& e) {
  std::printf("%s %d %g %g\n", what, e.button, e.x, e.y);
  std::fflush(stdout);
}

bool InputClosed() {
  pollfd input{STDIN_FILENO, POLLIN, 0};
  if (poll(&input, 1, 0) <= 0) return false;
  char byte;
  return read(STDIN_FILENO, &byte, 1) <= 0;
}

}  // namespace

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  tk::qt::QtSystem sys(u"/s");
  tk::Form& form = sys.CreateForm({.caption = u"Orvellaの設定"});
  tk::PictureBox& box = form.AddPictureBox({.width = 100, .height = 100});
  box.Move(10, 20);
  sys.Graphics().SetWindowRgn(box.WindowHandle(), sys.Graphics().CreateEllipticRgn(0, 0, 100, 100),
                              true);
  form.SetInputHandlers({
      .key_down =
          [](int key, int shift) {
            std::printf("key %d %d\n", key, shift);
            std::fflush(stdout);
          },
      .mouse_move = [](const tk::MouseEvent& e) { Report("form-move", e); },
  });
  box.SetInputHandlers({.mouse_move = [](const tk::MouseEvent& e) { Report("box-move", e); }});
  form.Move(0, 0, sys.ScreenWidthTwips(), sys.ScreenHeightTwips());
  sys.Graphics().SetWindowPos(form.WindowHandle(), tk::kHwndTopmost, 0, 0, 0, 0,
                              tk::kSwpNoActivate | tk::kSwpNoMove | tk::kSwpNoSize);
  sys.ShowCursor(false);
  form.Show();
  sys.DoEvents();
  std::printf("found %lld\n", static_cast<long long>(sys.FindWindow(u"Orvellaの設定")));
  std::fflush(stdout);
  while (!InputClosed()) {
    sys.DoEvents();
    sys.Sleep(10);
  }
  return 0;
}
