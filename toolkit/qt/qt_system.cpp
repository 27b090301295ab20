#include "toolkit/qt/qt_system.h"

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include <QApplication>
#include <QScreen>

#include "toolkit/numeric.h"
#include "toolkit/posix/program_folder.h"
#include "toolkit/posix/settings_folder.h"
#include "toolkit/qt/leak_check.h"
#include "toolkit/qt/text.h"
#include "toolkit/x11/x11_connection.h"
#include "toolkit/x11/x11_instance.h"
#include "toolkit/x11/x11_windows.h"

namespace tk::qt {
namespace {

int TwipsPerPixelAt(double dots_per_inch) {
  return static_cast<int>(num::RoundHalfEven(1440.0 / dots_per_inch));
}

TwipsPerPixel ScreenTwips() {
  const QScreen* screen = QGuiApplication::primaryScreen();
  return {TwipsPerPixelAt(screen->logicalDotsPerInchX()),
          TwipsPerPixelAt(screen->logicalDotsPerInchY())};
}

// The X display Qt runs on, or nullptr on a platform without one.
Display* XDisplay() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->display() : nullptr;
}

xcb_connection_t* XcbConnection() {
  const auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
  return x11 ? x11->connection() : nullptr;
}

}  // namespace

QtSystem::QtSystem(Text command_tail)
    : twips_(ScreenTwips()),
      display_(XDisplay()),
      connection_(XcbConnection()),
      command_tail_(std::move(command_tail)),
      code_page_(posix::CodePage::OfLocale()),
      // Qt's folder is text, which a folder whose name is no text of the
      // locale's code page does not survive; the profile needs its bytes.
      app_folder_(posix::ProgramFolder(code_page_)),
      settings_folder_(posix::SettingsFolder(app_folder_, code_page_)),
      profile_(settings_folder_, code_page_) {
  // A window region gives its control a native window; the controls beside
  // it stay painted on their form.
  QCoreApplication::setAttribute(Qt::AA_DontCreateNativeWidgetSiblings);
  static const bool registered = std::atexit(CleanUpAfterLostConnection) == 0;
  (void)registered;
  current_ = this;
}

QtSystem::~QtSystem() {
  if (current_ == this) current_ = nullptr;
}

Form& QtSystem::CreateForm(const FormDesign& design) {
  // The saver's screen: the form covers it, laid out in its layout pixels.
  const DeviceScale scale(QGuiApplication::primaryScreen()->devicePixelRatio());
  forms_.push_back(std::make_unique<QtForm>(design, handles_, twips_, display_, scale));
  if (hack_) windows_.SetParent(forms_.back()->WindowHandle(), static_cast<Hwnd>(hack_->Window()));
  // The show's only form is the saver's.
  if (show_fps_ && !fps_) fps_ = std::make_unique<FpsOverlay>(forms_.back()->Widget()->Content());
  return *forms_.back();
}

// The host's window is measured in device pixels; the show inside it is laid
// out in layout pixels, as on a screen.
QSize QtSystem::HostLayoutSize() const {
  const double ratio = QGuiApplication::primaryScreen()->devicePixelRatio();
  const QSize device = hack_->Size();
  return {static_cast<int>(std::lround(device.width() / ratio)),
          static_cast<int>(std::lround(device.height() / ratio))};
}

int QtSystem::ScreenWidthTwips() const {
  if (hack_) return HostLayoutSize().width() * twips_.x;
  return QGuiApplication::primaryScreen()->geometry().width() * twips_.x;
}

int QtSystem::ScreenHeightTwips() const {
  if (hack_) return HostLayoutSize().height() * twips_.y;
  return QGuiApplication::primaryScreen()->geometry().height() * twips_.y;
}

void QtSystem::DoEvents() {
  // Qt would end the program on its own at a broken connection, without the
  // clean-up; nothing more can come from the server anyway.
  if (ConnectionBroken()) {
    CloseForms();
    End();
  }
  // Drawing made without a persistent image is shown here rather than at each
  // call: asking Qt for a repaint per blit would cost more than the blits.
  for (const auto& form : forms_) form->BeforeYield();
  // Every frame of the show yields once.
  if (fps_) fps_->Frame();
  // Input that comes after this is still to be handled when a pause begins.
  if (input_wait_) input_wait_->Forget();
  QCoreApplication::processEvents(QEventLoop::AllEvents);
  // Outside a running event loop Qt keeps deferred deletions for later; the
  // windows that were unloaded go now.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtSystem::RunWhileFormsLive() {
  while (AnyFormLive()) {
    QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    DoEvents();
  }
}

void QtSystem::Sleep(int ms) {
  if (ms <= 0) return;
  // In a host's window the input is the host's.
  if (!display_ || hack_) {
    std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return;
  }
  // Opened by the first pause, which only the show makes.
  if (!input_wait_) input_wait_ = std::make_unique<X11InputWait>(display_);
  input_wait_->Sleep(std::chrono::milliseconds(ms));
}

std::int64_t QtSystem::Microseconds() const {
  return std::chrono::duration_cast<std::chrono::microseconds>(
             std::chrono::steady_clock::now().time_since_epoch())
      .count();
}

void QtSystem::End() {
  std::fflush(nullptr);
  CheckForLeaks();
  // A restart that fails ends the program as any other end.
  if (restart_) hack_->Restart();
  std::_Exit(0);
}

float QtSystem::Rnd() {
  // The top 24 bits make a float with every value exact and below 1.
  return static_cast<float>(random_() >> 8) * 0x1p-24f;
}

void QtSystem::Randomize() {
  random_.seed(static_cast<std::mt19937::result_type>(
      std::chrono::system_clock::now().time_since_epoch().count()));
}

int QtSystem::ShowCursor(bool show) {
  const bool was_hidden = cursor_count_ < 0;
  cursor_count_ += show ? 1 : -1;
  const bool hidden = cursor_count_ < 0;
  // Over a lost connection there is no cursor to change, and Qt would reach
  // the server through Xlib, which ends the program at the first attempt.
  if (ConnectionBroken()) return cursor_count_;
  if (hidden && !was_hidden) QGuiApplication::setOverrideCursor(Qt::BlankCursor);
  if (!hidden && was_hidden) QGuiApplication::restoreOverrideCursor();
  return cursor_count_;
}

Hwnd QtSystem::FindWindow(const Text& title) {
  if (hack_) return 0;
  const QString wanted = ToQString(title);
  if (display_) return static_cast<Hwnd>(FindX11Window(display_, wanted.toStdString()));
  // Off X11 the only windows to be seen are this program's own.
  for (const auto& form : forms_) {
    if (form->Widget() && form->Widget()->windowTitle() == wanted) return form->WindowHandle();
  }
  return 0;
}

bool QtSystem::ClaimInstance() {
  // Off X11 no other program's window can be seen, nor a second start.
  return hack_ || !display_ || ClaimX11Selection(display_, InstanceSelectionName(display_));
}

void QtSystem::CloseForms() {
  // By index: a handler may load another form.
  for (std::size_t i = 0; i < forms_.size(); ++i) forms_[i]->RequestClose();
  dialogs_.CloseForms();
}

bool QtSystem::AnyFormLive() const {
  for (const auto& form : forms_) {
    if (form->Widget()) return true;
  }
  return dialogs_.AnyFormLive();
}

void QtSystem::OnStopSignal() {
  CloseForms();
  // A process told to stop stops, unless a form chose to stay.
  if (!AnyFormLive()) End();
}

Profile& QtSystem::PrivateProfile() {
  if (overridden_profile_) return *overridden_profile_;
  return profile_;
}

void QtSystem::OverrideSettings(std::vector<ProfileOverride> overrides) {
  overridden_profile_ = std::make_unique<OverriddenProfile>(profile_, std::move(overrides));
}

bool QtSystem::ClaimMusic() { return display_ && ClaimX11Selection(display_, kMusicSelection); }

void QtSystem::RunInHost(HackHost& host, bool show_fps) {
  hack_ = &host;
  show_fps_ = show_fps;
  ignored_input_ = std::make_unique<IgnoredInput>();
  host.Follow([this] { OnHostResized(); });
}

// Through the forms' own close, which stops the music, to an end that starts
// again.
void QtSystem::OnHostResized() {
  restart_ = true;
  CloseForms();
}

void QtSystem::OnWindowDestroyed(XWindow window) {
  for (const auto& form : forms_) {
    if (window != 0 && form->NativeWindow() == window) form->RequestClose();
  }
  dialogs_.OnWindowDestroyed(window);
}

void QtSystem::CleanUpAfterLostConnection() {
  if (current_ == nullptr || !current_->ConnectionBroken()) return;
  current_->CloseForms();
  current_->End();
}

bool QtSystem::ConnectionBroken() const { return connection_ && X11ConnectionBroken(connection_); }

}  // namespace tk::qt
