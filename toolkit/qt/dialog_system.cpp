#include "toolkit/qt/dialog_system.h"

#include <QApplication>
#include <QCursor>
#include <QDesktopServices>
#include <QFile>
#include <QGuiApplication>
#include <QMessageBox>
#include <QScreen>
#include <QUrl>

#include "toolkit/qt/caption_font.h"
#include "toolkit/qt/open_file_dialog.h"
#include "toolkit/qt/text.h"
#include "toolkit/x11/x11_connection.h"
#include "toolkit/x11/x11_windows.h"
#include "toolkit/x11/x11_zoom.h"

namespace tk::qt {
namespace {

// ShellExecute's answers: any value above 32 is success.
constexpr std::int64_t kShellExecuted = 42;
constexpr std::int64_t kSeErrNoAssoc = 31;

QRect ToQRect(const Rect& r) {
  return QRect(QPoint(r.left, r.top), QSize(r.right - r.left, r.bottom - r.top));
}

}  // namespace

QtDialogSystem::QtDialogSystem(Handles& handles, TwipsPerPixel twips, Display* display,
                               xcb_connection_t* connection)
    : handles_(handles), twips_(twips), display_(display), connection_(connection) {}

bool QtDialogSystem::OnX11() const {
  // Over a lost connection Xlib would end the program at the first request.
  return display_ && connection_ && !X11ConnectionBroken(connection_);
}

// Before the dialog shows, not when its chooser opens: the translations are
// a file to read.
DialogForm& QtDialogSystem::CreateDialogForm(const DialogFormDesign& design) {
  UseQtTranslations();
  const DeviceScale scale(QGuiApplication::primaryScreen()->devicePixelRatio());
  forms_.push_back(
      std::make_unique<QtDialogForm>(design, DialogContext{handles_, twips_, scale}, display_));
  return *forms_.back();
}

bool QtDialogSystem::GetCursorPos(Point& point) {
  const QPoint at = QCursor::pos();
  point = {at.x(), at.y()};
  return true;
}

Hwnd QtDialogSystem::WindowFromPoint(Point point) {
  QWidget* widget = nullptr;
  if (OnX11()) {
    const XWindow window = X11WindowAt(display_, point.x, point.y);
    widget = QWidget::find(window);
    if (!widget) return static_cast<Hwnd>(window);
  } else {
    widget = QApplication::widgetAt(point.x, point.y);
  }
  for (; widget; widget = widget->parentWidget()) {
    if (const Hwnd hwnd = handles_.HandleOf(widget)) return hwnd;
  }
  return 0;
}

bool QtDialogSystem::GetWindowRect(Hwnd window, Rect& rect) {
  const QWidget* widget = handles_.Widget(window);
  if (!widget) return false;
  const QRect on_screen = widget->isWindow()
                              ? widget->frameGeometry()
                              : QRect(widget->mapToGlobal(QPoint(0, 0)), widget->size());
  rect = {on_screen.left(), on_screen.top(), on_screen.left() + on_screen.width(),
          on_screen.top() + on_screen.height()};
  return true;
}

bool QtDialogSystem::DrawAnimatedRects(Hwnd /*window*/, int /*animation*/, const Rect& from,
                                       const Rect& to) {
  if (!OnX11()) return false;
  FlyOutline(display_, ToQRect(from), ToQRect(to));
  return true;
}

std::optional<Text> QtDialogSystem::GetOpenFileName(const OpenFileRequest& request) {
  const std::optional<QString> path = ChooseFileToOpen(handles_.Widget(request.owner), request);
  // Windows fails the call when the name does not fit its buffer with the NUL.
  if (!path || QFile::encodeName(*path).size() + 1 > request.file_buffer_size) return std::nullopt;
  return ToText(*path);
}

std::int64_t QtDialogSystem::ShellExecute(Hwnd /*owner*/, const Text& operation, const Text& file,
                                          const Text& /*parameters*/, const Text& /*folder*/,
                                          int /*show*/) {
  if (operation != u"open") return kSeErrNoAssoc;
  const QUrl url = QUrl::fromUserInput(ToQString(file));
  return QDesktopServices::openUrl(url) ? kShellExecuted : kSeErrNoAssoc;
}

int QtDialogSystem::MessageBoxA(Hwnd owner, const Text& text, const Text& caption, unsigned type) {
  const QMessageBox::Icon icon = (type & kMbIconExclamation) == kMbIconExclamation
                                     ? QMessageBox::Warning
                                     : QMessageBox::NoIcon;
  QMessageBox box(icon, ToQString(caption), ToQString(text), QMessageBox::Ok,
                  handles_.Widget(owner));
  box.setFont(DialogFont({.name = u"MS UI Gothic", .point_size = 9, .japanese_charset = true}));
  box.exec();
  return kIdOk;
}

void QtDialogSystem::SetMousePointer(MousePointer pointer) {
  const bool hourglass = pointer == MousePointer::kHourglass;
  if (hourglass && !hourglass_) QGuiApplication::setOverrideCursor(Qt::WaitCursor);
  if (!hourglass && hourglass_) QGuiApplication::restoreOverrideCursor();
  hourglass_ = hourglass;
}

void QtDialogSystem::CloseForms() {
  // By index: a handler may load another form.
  for (std::size_t i = 0; i < forms_.size(); ++i) forms_[i]->RequestClose();
}

bool QtDialogSystem::AnyFormLive() const {
  for (const auto& form : forms_) {
    if (form->Widget()) return true;
  }
  return false;
}

void QtDialogSystem::OnWindowDestroyed(XWindow window) {
  for (const auto& form : forms_) {
    if (window != 0 && form->NativeWindow() == window) form->RequestClose();
  }
}

}  // namespace tk::qt
