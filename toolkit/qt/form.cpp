#include "toolkit/qt/form.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWindow>

#include "toolkit/numeric.h"
#include "toolkit/qt/text.h"
#include "toolkit/x11/x11_screen_paint.h"
#include "toolkit/x11/x11_windows.h"

namespace tk::qt {
namespace {

int ToPixels(double twips, int twips_per_pixel) {
  return static_cast<int>(num::RoundHalfEven(twips / twips_per_pixel));
}

}  // namespace

QtForm::QtForm(const FormDesign& design, Handles& handles, TwipsPerPixel twips, Display* display,
               DeviceScale scale)
    : handles_(handles),
      twips_(twips),
      display_(display),
      scale_(scale),
      in_taskbar_(design.in_taskbar),
      covers_(display),
      widget_(new FormWidget),
      hwnd_(handles.AddWindow(widget_, this)) {
  // Qt writes it to _NET_WM_NAME; WM_NAME is put right when the form shows.
  widget_->setWindowTitle(ToQString(design.caption));
  widget_->close_request = [this] { RequestClose(); };
  if (display) widget_->UseBackdrop();
}

QtForm::~QtForm() { delete widget_; }

void QtForm::Move(double left, double top, double width, double height) {
  if (!widget_) return;
  widget_->setGeometry(ToPixels(left, twips_.x), ToPixels(top, twips_.y), ToPixels(width, twips_.x),
                       ToPixels(height, twips_.y));
}

void QtForm::SetBackColour(Colour colour) {
  if (!widget_) return;
  QPalette palette = widget_->palette();
  // The backdrop's colour as the server fills it in, which the captions and
  // the disc's square, drawn through Qt's backing store, then match.
  const QColor wanted = QColor::fromRgb(RedOf(colour), GreenOf(colour), BlueOf(colour));
  palette.setColor(QPalette::Window, display_ ? ScreenColour(wanted) : wanted);
  widget_->setPalette(palette);
}

void QtForm::SetWindowStateNormal() {
  if (widget_) widget_->setWindowState(Qt::WindowNoState);
}

void QtForm::TellWindowManager() {
  const XWindow window = widget_->winId();
  SetUtf8WmName(display_, window, widget_->windowTitle().toStdString());
  if (!in_taskbar_) SkipTaskbar(display_, window);
}

void QtForm::Show() {
  if (!widget_) return;
  if (display_ && !widget_->isVisible()) TellWindowManager();
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  // A window inside another program's (a preview, a hack) covers at most its
  // host. As on Windows, a form's (0, 0) is the primary monitor's corner,
  // wherever that monitor is among the others.
  if (Embedded() || !widget_->geometry().contains(QRect(QPoint(0, 0), screen.size()))) {
    widget_->show();
    return;
  }
  // Only a window that covers the screen takes all input: a smaller one must
  // leave it to the others.
  widget_->winId();
  grab_.Watch(widget_->windowHandle());
  // Without a window manager, nothing would make a full-screen window as large
  // as the screen: it keeps its own size unless it already has the screen's.
  widget_->setGeometry(screen);
  widget_->showFullScreen();
  covers_.Cover(*widget_);
}

void QtForm::Unload() {
  if (!widget_) return;
  if (query_unload_) query_unload_();
  for (const auto& timer : timers_) timer->SetEnabled(false);
  covers_.Remove();
  // Unload is usually called from one of the window's own handlers, so the
  // window is deleted once the handler has returned, in the next yield.
  widget_->hide();
  widget_->deleteLater();
  widget_.clear();
}

void QtForm::RequestClose() {
  if (!widget_) return;
  if (close_request_) {
    close_request_();
  } else {
    Unload();
  }
}

XWindow QtForm::NativeWindow() const { return widget_ ? widget_->internalWinId() : 0; }

PictureBox& QtForm::AddPictureBox(const PictureBoxDesign& design) {
  boxes_.push_back(std::make_unique<QtPictureBox>(design, Content(), handles_, scale_));
  return *boxes_.back();
}

Label& QtForm::AddLabel(const LabelDesign& design) {
  labels_.push_back(std::make_unique<QtLabel>(design, Content()));
  return *labels_.back();
}

Timer& QtForm::AddTimer(int interval_ms, std::function<void()> on_tick) {
  timers_.push_back(std::make_unique<QtTimer>(interval_ms, std::move(on_tick), widget_));
  return *timers_.back();
}

StretchImage& QtForm::AddStretchImage(const StretchImageDesign& design) {
  images_.push_back(std::make_unique<QtStretchImage>(design, Content()));
  return *images_.back();
}

void QtForm::SetInputHandlers(InputHandlers handlers) {
  if (widget_) widget_->handlers = std::move(handlers);
}

bool QtForm::Embedded() const {
  return widget_ && widget_->windowHandle() && widget_->windowHandle()->parent();
}

void QtForm::StayOnTop() {
  // Changing the flags would give the window a native window of its own,
  // outside the host's.
  if (!widget_ || Embedded()) return;
  const bool shown = widget_->isVisible();
  // Changing the flags of a shown window hides it; it comes back as it was.
  widget_->setWindowFlag(Qt::WindowStaysOnTopHint, true);
  if (shown) Show();
}

void QtForm::BeforeYield() {
  for (const auto& box : boxes_) box->ShowDrawing();
  grab_.TryToTake();
}

}  // namespace tk::qt
