// The window calls on the test backend: scripted windows of a host program,
// which a test can resize or destroy, and the styles and parents of the
// program's own forms.
#pragma once

#include <map>

#include "toolkit/test/recorder.h"
#include "toolkit/window_calls.h"

namespace tk::test {

// A window of another program, such as the host's preview pane.
struct HostWindow {
  Hwnd handle = 0;
  Rect rect;
};

// What a borderless form's style reads before the program changes it, with
// its Windows bits: WS_POPUP | WS_CLIPCHILDREN.
constexpr std::int32_t kFormStyle = static_cast<std::int32_t>(0x82000000u);

// The desktop window's handle, which SetParent also reports as the previous
// parent of a top-level window.
constexpr Hwnd kDesktopWindow = 1;

class TestWindows final : public WindowCalls {
 public:
  explicit TestWindows(Recorder& log) : log_(log) {}

  // --- Script ---
  void AddHost(const HostWindow& host) { hosts_[host.handle] = host.rect; }
  void ResizeHost(Hwnd handle, const Rect& rect);
  void DestroyHost(Hwnd handle) { hosts_.erase(handle); }
  // For the forms: a window of the program, with its first style.
  void AddOwnWindow(Hwnd handle) { styles_[handle] = kFormStyle; }

  // --- What happened ---
  // The parent the program gave the window, or 0.
  Hwnd ParentOf(Hwnd child) const;

  // --- WindowCalls ---
  Hwnd GetDesktopWindow() override;
  bool GetWindowRect(Hwnd window, Rect& rect) override;
  std::int32_t GetWindowLongA(Hwnd window, int index) override;
  std::int32_t SetWindowLongA(Hwnd window, int index, std::int32_t value) override;
  Hwnd SetParent(Hwnd child, Hwnd parent) override;
  bool PostMessageA(Hwnd window, unsigned message, std::uintptr_t wparam,
                    std::intptr_t lparam) override;

 private:
  Recorder& log_;
  std::map<Hwnd, Rect> hosts_;
  std::map<Hwnd, std::int32_t> styles_;
  std::map<Hwnd, Hwnd> parents_;
};

}  // namespace tk::test
