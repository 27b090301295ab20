#include "toolkit/qt/dialog_form.h"

#include <QCoreApplication>
#include <QPainter>

#include "toolkit/qt/image_view.h"
#include "toolkit/qt/line.h"
#include "toolkit/qt/text.h"

namespace tk::qt {
namespace {

QSize ClientSize(const DialogFormDesign& design, const TwipsPerPixel& twips) {
  return {twips.PixelsX(design.width) - 2 * kDialogFramePixels,
          twips.PixelsY(design.height) - 2 * kDialogFramePixels - kDialogCaptionPixels};
}

QImage Filled(const QSize& size, Colour colour) {
  QImage image(size.expandedTo(QSize(0, 0)), QImage::Format_RGB32);
  image.fill(raster::ToPixel(colour));
  return image;
}

}  // namespace

QtDialogForm::QtDialogForm(const DialogFormDesign& design, DialogContext context, Display* display)
    : QtContainerOf<DialogForm>(context),
      display_(display),
      image_(Filled(ClientSize(design, context.twips), design.back_colour)),
      back_colour_(design.back_colour),
      widget_(new DialogWidget(image_)),
      hwnd_(context.handles.AddWindow(widget_, nullptr)) {
  widget_->setWindowTitle(ToQString(design.caption));
  widget_->setFixedSize(image_.size());
  widget_->close_request = [this] { RequestClose(); };
  widget_->resized = [this](const QSize& size) { Resized(size); };
}

QtDialogForm::~QtDialogForm() { delete widget_; }

void QtDialogForm::Move(int left, int top) {
  if (widget_) widget_->move(Context().twips.PixelsX(left), Context().twips.PixelsY(top));
}

void QtDialogForm::Resized(const QSize& size) {
  if (size == image_.size()) return;
  // What was drawn stays in the part both sizes share.
  QImage resized = Filled(size, back_colour_);
  QPainter(&resized).drawImage(0, 0, image_);
  image_ = resized;
}

void QtDialogForm::Line(int x1, int y1, int x2, int y2, Colour colour) {
  DrawLine(ViewOf(image_), x1, y1, x2, y2, raster::ToPixel(colour));
  if (widget_) widget_->update();
}

void QtDialogForm::SetPaint(std::function<void()> handler) {
  if (widget_) widget_->paint = std::move(handler);
}

void QtDialogForm::SetDialogKeys(std::function<void()> enter, std::function<void()> escape) {
  if (!widget_) return;
  widget_->enter = std::move(enter);
  widget_->escape = std::move(escape);
}

void QtDialogForm::ShowModal() {
  if (!widget_) return;
  widget_->setWindowModality(Qt::ApplicationModal);
  if (display_) SetUtf8WmName(display_, widget_->winId(), widget_->windowTitle().toStdString());
  // The form itself holds the focus when it shows, as a Windows form does:
  // no control shows its focus until Tab or a click gives it one.
  widget_->setFocus();
  widget_->show();
  QEventLoop loop;
  modal_loop_ = &loop;
  if (widget_) loop.exec();
  // The window that was unloaded goes now, not at the program's next loop.
  QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void QtDialogForm::Unload() {
  if (!widget_) return;
  if (unload_) unload_();
  widget_->hide();
  widget_->deleteLater();
  widget_.clear();
  if (modal_loop_) modal_loop_->quit();
}

void QtDialogForm::RequestClose() {
  if (!widget_) return;
  if (close_request_) {
    close_request_();
  } else {
    Unload();
  }
}

XWindow QtDialogForm::NativeWindow() const { return widget_ ? widget_->internalWinId() : 0; }

}  // namespace tk::qt
