// The application on Qt: creates the forms and serves the program-wide calls.
// Needs the QApplication to exist. Every close from outside reaches the live
// forms' close requests inside a yield: the window manager's close, the
// window destroyed by another client, a stop signal, the X connection lost.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "toolkit/qt/form.h"
#include "toolkit/qt/gdi.h"
#include "toolkit/qt/handles.h"
#include "toolkit/qt/stop_signals.h"
#include "toolkit/qt/x11_destroy_watch.h"
#include "toolkit/posix/posix_profile.h"
#include "toolkit/inert_dialog.h"
#include "toolkit/toolkit.h"

struct xcb_connection_t;

namespace tk::qt {

class QtSystem final : public System {
 public:
  explicit QtSystem(Text command_tail);
  ~QtSystem() override;
  QtSystem(const QtSystem&) = delete;
  QtSystem& operator=(const QtSystem&) = delete;

  Form& CreateForm(const FormDesign& design) override;
  Gdi& Graphics() override { return gdi_; }
  DialogSystem& Dialogs() override { return dialogs_; }

  int ScreenWidthTwips() const override;
  int ScreenHeightTwips() const override;
  int TwipsPerPixelX() const override { return twips_.x; }
  int TwipsPerPixelY() const override { return twips_.y; }

  Profile& PrivateProfile() override { return profile_; }
  Text AppFolder() const override;
  Text CommandTail() const override { return command_tail_; }

  void DoEvents() override;
  void Sleep(int ms) override;
  std::int64_t Microseconds() const override;
  [[noreturn]] void End() override;

  float Rnd() override;
  void Randomize() override;

  int ShowCursor(bool show) override;
  Hwnd FindWindow(const Text& title) override;
  bool ClaimInstance() override;

 private:
  // Asks each live form to close.
  void CloseForms();
  bool AnyFormLive() const;
  void OnStopSignal();
  void OnWindowDestroyed(XWindow window);
  bool ConnectionBroken() const;
  // Run at exit(): Qt and Xlib end the program themselves when they find the
  // connection broken before the next yield does, as in the middle of a
  // repaint.
  static void CleanUpAfterLostConnection();

  static inline QtSystem* current_ = nullptr;

  Handles handles_;
  QtGdi gdi_{handles_};
  inert::InertDialogSystem dialogs_;
  TwipsPerPixel twips_;
  Display* display_;
  xcb_connection_t* connection_;
  Text command_tail_;
  posix::PosixProfile profile_;
  std::vector<std::unique_ptr<QtForm>> forms_;
  std::mt19937 random_;
  int cursor_count_ = 0;
  StopSignals stop_signals_{[this] { OnStopSignal(); }};
  X11DestroyWatch destroy_watch_{[this](XWindow window) { OnWindowDestroyed(window); }};
};

}  // namespace tk::qt
