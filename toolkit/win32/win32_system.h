// The application on Win32: creates the forms and serves the program-wide
// calls. One per process, on the thread that runs the saver.
#pragma once

#include <memory>
#include <random>
#include <vector>

#include "toolkit/toolkit.h"
#include "toolkit/win32/box_registry.h"
#include "toolkit/win32/dialog_system.h"
#include "toolkit/win32/form.h"
#include "toolkit/win32/gdi.h"
#include "toolkit/win32/win32_profile.h"
#include "toolkit/win32/win32_window_calls.h"

namespace tk::win32 {

class Win32System final : public System {
 public:
  explicit Win32System(Text command_tail);
  ~Win32System() override;
  Win32System(const Win32System&) = delete;
  Win32System& operator=(const Win32System&) = delete;

  Form& CreateForm(const FormDesign& design) override;
  Gdi& Graphics() override { return gdi_; }
  DialogSystem& Dialogs() override { return dialogs_; }
  WindowCalls& Windows() override { return windows_; }

  int ScreenWidthTwips() const override;
  int ScreenHeightTwips() const override;
  int TwipsPerPixelX() const override { return twips_.x; }
  int TwipsPerPixelY() const override { return twips_.y; }

  Profile& PrivateProfile() override { return profile_; }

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

  // The message loop of a program that lives on after start-up returns: it
  // ends when no form has a window left.
  void RunWhileFormsLive();

 private:
  void PreviewKey(const MSG& message);

  // Before the profile, which makes the settings folder.
  Text app_folder_;
  Text settings_folder_;
  BoxRegistry boxes_;
  Win32Gdi gdi_{boxes_};
  Win32Profile profile_{settings_folder_};
  Win32WindowCalls windows_;
  TwipsPerPixel twips_;
  Win32DialogSystem dialogs_{twips_};
  Text command_tail_;
  std::vector<std::unique_ptr<Win32Form>> forms_;
  std::mt19937 random_;
  // Held, never closed: the claim lasts as long as the process.
  HANDLE instance_claim_ = nullptr;
};

}  // namespace tk::win32
