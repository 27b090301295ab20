#include "toolkit/qt/painter_scale.h"

#include <algorithm>

#include <QImage>
#include <QPainter>
#include <QRect>
#include <QTransform>

namespace tk::qt {
namespace {

// What Qt applies itself.
qreal QtsOwnScale(qreal ratio) { return std::max<qreal>(1, ratio); }

// The world transform that puts a point of the painter where `scale` times it
// lies from the widget's corner, the widget's own offset in its window at
// the ratio. Qt's device transform is its own scale of the point and that
// offset, so below 1 the offset is Qt's too large and is taken back here.
void SetWorld(QPainter& painter, qreal ratio, qreal scale) {
  const qreal own = QtsOwnScale(ratio);
  const QTransform device = painter.deviceTransform();
  const qreal back = ratio / own - 1;
  painter.setWorldTransform(QTransform(scale / own, 0, 0, scale / own, back * device.dx() / own,
                                       back * device.dy() / own));
}

}  // namespace

void PaintInLayoutPixels(QPainter& painter, qreal ratio) {
  if (ratio < 1) SetWorld(painter, ratio, ratio);
}

void PaintInDevicePixels(QPainter& painter, qreal ratio) { SetWorld(painter, ratio, 1); }

void DrawDevicePixels(QPainter& painter, const QImage& image, const QRect& area,
                      const DeviceScale& scale) {
  if (scale.IsOne()) {
    painter.drawImage(area.topLeft(), image, area);
    return;
  }
  // The painter's own scale maps the layout rectangle back onto the device
  // pixels.
  const double ratio = scale.Ratio();
  const QRect device = scale.Device(area) & image.rect();
  painter.drawImage(QRectF(device.x() / ratio, device.y() / ratio, device.width() / ratio,
                           device.height() / ratio),
                    image, device);
}

}  // namespace tk::qt
