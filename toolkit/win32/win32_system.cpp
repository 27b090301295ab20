#include "toolkit/win32/win32_system.h"

#include <algorithm>
#include <chrono>

#include <mmsystem.h>

#include "toolkit/numeric.h"
#include "toolkit/win32/handles.h"
#include "toolkit/win32/input.h"
#include "toolkit/win32/module_folder.h"
#include "toolkit/win32/settings_folder.h"
#include "toolkit/win32/text.h"

namespace tk::win32 {
namespace {

// Sleep and the timers keep to this many milliseconds instead of the default
// tick of about 16: a star-flight frame's Sleep(50) would otherwise take up to
// 62 ms, and a data-display frame's Sleep(17) 31.
constexpr UINT kTimerResolutionMs = 1;

// One name for the saver and the settings dialog, in the session's own
// namespace as their windows are on its desktop.
constexpr wchar_t kInstanceClaim[] = L"Orvella_Instance";

int TwipsPerPixelAt(int dots_per_inch) {
  return static_cast<int>(num::RoundHalfEven(1440.0 / dots_per_inch));
}

TwipsPerPixel ScreenTwips() {
  HDC screen = GetDC(nullptr);
  const TwipsPerPixel twips{TwipsPerPixelAt(GetDeviceCaps(screen, LOGPIXELSX)),
                            TwipsPerPixelAt(GetDeviceCaps(screen, LOGPIXELSY))};
  ReleaseDC(nullptr, screen);
  return twips;
}

Text ModulePath() {
  std::wstring path(MAX_PATH, L'\0');
  for (;;) {
    const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
    if (length < path.size()) {
      path.resize(length);
      return Text(path.begin(), path.end());
    }
    path.resize(path.size() * 2);
  }
}

std::int64_t Counter() {
  LARGE_INTEGER counter;
  QueryPerformanceCounter(&counter);
  return counter.QuadPart;
}

std::int64_t CounterFrequency() {
  LARGE_INTEGER frequency;
  QueryPerformanceFrequency(&frequency);
  return frequency.QuadPart;
}

}  // namespace

Win32System::Win32System(Text command_tail)
    : app_folder_(ModuleFolder(ModulePath())),
      settings_folder_(win32::SettingsFolder(app_folder_)),
      twips_(ScreenTwips()),
      command_tail_(std::move(command_tail)) {
  timeBeginPeriod(kTimerResolutionMs);
}

Win32System::~Win32System() { timeEndPeriod(kTimerResolutionMs); }

Form& Win32System::CreateForm(const FormDesign& design) {
  forms_.push_back(std::make_unique<Win32Form>(design, boxes_, twips_));
  return *forms_.back();
}

int Win32System::ScreenWidthTwips() const { return GetSystemMetrics(SM_CXSCREEN) * twips_.x; }

int Win32System::ScreenHeightTwips() const { return GetSystemMetrics(SM_CYSCREEN) * twips_.y; }

void Win32System::DoEvents() {
  for (const auto& form : forms_) form->BeforeYield();
  MSG message;
  while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
    if (IsKeyDown(message.message)) PreviewKey(message);
    TranslateMessage(&message);
    DispatchMessageW(&message);
  }
}

// A key goes to the window with the focus, which may be one of a form's
// controls; the form sees it first, whichever it is.
void Win32System::PreviewKey(const MSG& message) {
  const HWND top = GetAncestor(message.hwnd, GA_ROOT);
  for (const auto& form : forms_) {
    if (top && form->Window() == top) form->PreviewKey(message.wParam);
  }
}

// Input ends the pause: a key pressed while a frame waits is handled by the
// yield that follows at once, not when the pause is over. The yield takes
// every message, so input still queued is new.
void Win32System::Sleep(int ms) {
  MsgWaitForMultipleObjectsEx(0, nullptr, static_cast<DWORD>(std::max(ms, 0)), QS_INPUT,
                              MWMO_INPUTAVAILABLE);
}

std::int64_t Win32System::Microseconds() const {
  // Split so that the product cannot overflow, however long the machine is up.
  static const std::int64_t frequency = CounterFrequency();
  const std::int64_t counter = Counter();
  return counter / frequency * 1'000'000 + counter % frequency * 1'000'000 / frequency;
}

void Win32System::End() { ExitProcess(0); }

float Win32System::Rnd() {
  // The top 24 bits make a float with every value exact and below 1.
  return static_cast<float>(random_() >> 8) * 0x1p-24f;
}

void Win32System::Randomize() {
  random_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

int Win32System::ShowCursor(bool show) { return ::ShowCursor(show ? TRUE : FALSE); }

Hwnd Win32System::FindWindow(const Text& title) {
  return ToHandle(FindWindowA(nullptr, ToAnsi(title).c_str()));
}

// The first to create the mutex holds the claim; any later start finds it
// there, however close behind. A mutex that cannot be made at all claims
// nothing and stops nothing.
bool Win32System::ClaimInstance() {
  instance_claim_ = CreateMutexW(nullptr, FALSE, kInstanceClaim);
  return GetLastError() != ERROR_ALREADY_EXISTS;
}

void Win32System::RunWhileFormsLive() {
  const auto any_window = [this] {
    return std::any_of(forms_.begin(), forms_.end(),
                       [](const auto& form) { return form->Window(); });
  };
  while (any_window()) {
    WaitMessage();
    DoEvents();
  }
}

}  // namespace tk::win32
