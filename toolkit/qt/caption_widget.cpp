#include "toolkit/qt/caption_widget.h"

#include <QPaintEvent>
#include <QPainter>
#include <QStyle>

#include "toolkit/qt/form_backdrop.h"
#include "toolkit/qt/painter_scale.h"

namespace tk::qt {

CaptionWidget::CaptionWidget(QWidget* form) : QWidget(form) {
  // The image covers the widget, the form's colour included. A backdrop is
  // painted by the X server, not through the backing store: Qt must not move
  // the caption by copying it within the store, but draw it anew where it
  // goes and have the backdrop fill where it was.
  setAttribute(Qt::WA_OpaquePaintEvent, !IsBackdrop(form));
}

void CaptionWidget::SetText(const QString& text) {
  text_ = text;
  drawn_ = QImage();
  update();
}

void CaptionWidget::Draw() {
  const qreal ratio = devicePixelRatioF();
  drawn_ = QImage(size() * ratio, QImage::Format_RGB32);
  drawn_.setDevicePixelRatio(ratio);
  drawn_.fill(parentWidget()->palette().color(QPalette::Window));
  QPainter painter(&drawn_);
  PaintInLayoutPixels(painter, ratio);
  painter.setFont(font());
  // What a QLabel of plain text on one line does.
  style()->drawItemText(&painter, rect(), Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(),
                        text_, QPalette::WindowText);
}

void CaptionWidget::paintEvent(QPaintEvent* event) {
  if (drawn_.isNull()) Draw();
  const qreal ratio = drawn_.devicePixelRatio();
  QPainter painter(this);
  PaintInLayoutPixels(painter, ratio);
  // One rectangle at a time, as a clip of several would send the copy
  // through Qt's span blending.
  for (const QRect& area : event->region()) {
    painter.setClipRect(area);
    painter.drawImage(QRectF(area), drawn_,
                      QRectF(QPointF(area.topLeft()) * ratio, QSizeF(area.size()) * ratio));
  }
}

void CaptionWidget::changeEvent(QEvent* event) {
  const QEvent::Type type = event->type();
  if (type == QEvent::FontChange || type == QEvent::PaletteChange ||
      type == QEvent::EnabledChange || type == QEvent::StyleChange) {
    drawn_ = QImage();
  }
  QWidget::changeEvent(event);
}

void CaptionWidget::resizeEvent(QResizeEvent* /*event*/) { drawn_ = QImage(); }

}  // namespace tk::qt
