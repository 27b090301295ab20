// The application on Qt: creates the forms and serves the program-wide calls.
// Needs the QApplication to exist. Every close from outside reaches the live
// forms' close requests inside a yield: the window manager's close, the
// window destroyed by another client, a stop signal, the X connection lost.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "toolkit/posix/code_page.h"
#include "toolkit/posix/settings_profile.h"
#include "toolkit/qt/dialog_system.h"
#include "toolkit/qt/form.h"
#include "toolkit/qt/fps_overlay.h"
#include "toolkit/qt/gdi.h"
#include "toolkit/qt/hack_host.h"
#include "toolkit/qt/handles.h"
#include "toolkit/qt/ignored_input.h"
#include "toolkit/qt/overridden_profile.h"
#include "toolkit/qt/qt_window_calls.h"
#include "toolkit/qt/stop_signals.h"
#include "toolkit/toolkit.h"
#include "toolkit/x11/x11_destroy_watch.h"
#include "toolkit/x11/x11_input_wait.h"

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
  WindowCalls& Windows() override { return windows_; }

  int ScreenWidthTwips() const override;
  int ScreenHeightTwips() const override;
  int TwipsPerPixelX() const override { return twips_.x; }
  int TwipsPerPixelY() const override { return twips_.y; }

  Profile& PrivateProfile() override;
  Text AppFolder() const override { return app_folder_; }
  Text SettingsFolder() const override { return settings_folder_; }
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

  // The event loop of a program that lives on after start-up returns: it
  // ends when no form has a window left.
  void RunWhileFormsLive();

  // Runs the show inside the window of a hack's host (XScreenSaver), set
  // before the first form: the host's size is the screen's, every form goes
  // into the host's window, no other instance counts (the host runs one hack
  // a monitor), input is the host's, and a new size of the window starts the
  // program again at that size. show_fps draws the frame rate on the show.
  void RunInHost(HackHost& host, bool show_fps);
  // Takes the display's one place for a hack that plays music, if no other
  // program holds it; true when it was free. It goes with the connection.
  bool ClaimMusic();
  // The settings these keys are to read for this run, set before they are
  // read; the file keeps its own.
  void OverrideSettings(std::vector<ProfileOverride> overrides);
  // Whether the show runs in a host's window rather than on a screen of its
  // own: nothing of its own may then cover the screen.
  bool InHostWindow() const { return hack_ != nullptr; }

 private:
  // Asks each live form to close.
  void CloseForms();
  bool AnyFormLive() const;
  void OnStopSignal();
  void OnHostResized();
  QSize HostLayoutSize() const;
  void OnWindowDestroyed(XWindow window);
  bool ConnectionBroken() const;
  // Run at exit(): Qt and Xlib end the program themselves when they find the
  // connection broken before the next yield does, as in the middle of a
  // repaint.
  static void CleanUpAfterLostConnection();

  static inline QtSystem* current_ = nullptr;

  Handles handles_;
  QtGdi gdi_{handles_};
  TwipsPerPixel twips_;
  Display* display_;
  xcb_connection_t* connection_;
  QtDialogSystem dialogs_{handles_, twips_, display_, connection_};
  Text command_tail_;
  // The locale's code page, and the program's folder decoded with it, taken
  // once: both take a look at the system each time.
  const posix::CodePage code_page_;
  const Text app_folder_;
  const Text settings_folder_;
  posix::SettingsProfile profile_;
  std::unique_ptr<OverriddenProfile> overridden_profile_;
  // Before the forms, which go first: it holds the host windows they are in.
  QtWindowCalls windows_{handles_, connection_};
  std::vector<std::unique_ptr<QtForm>> forms_;
  std::mt19937 random_;
  int cursor_count_ = 0;
  StopSignals stop_signals_{[this] { OnStopSignal(); }};
  X11DestroyWatch destroy_watch_{[this](XWindow window) { OnWindowDestroyed(window); }};
  HackHost* hack_ = nullptr;
  std::unique_ptr<IgnoredInput> ignored_input_;
  bool show_fps_ = false;
  std::unique_ptr<FpsOverlay> fps_;
  // A pause ends when input comes.
  std::unique_ptr<X11InputWait> input_wait_;
  // The end of the program is a start again, at the host's new size.
  bool restart_ = false;
};

}  // namespace tk::qt
