#include "toolkit/qt/pictures.h"

namespace tk::qt {

QImage BuiltInPicture(const std::string& name) {
  const QString base = QStringLiteral(":/assets/") + QString::fromStdString(name);
  QImage picture(base + QStringLiteral(".png"));
  if (picture.isNull()) picture.load(base + QStringLiteral(".jpg"));
  return picture.convertToFormat(QImage::Format_RGB32);
}

DevicePicture BuiltInPicture(const std::string& name, const DeviceScale& scale) {
  QImage plain = BuiltInPicture(name);
  const QSize size = plain.size();
  if (scale.IsOne() || plain.isNull()) return {std::move(plain), size};
  QImage image = scale.Ratio() > 1 ? BuiltInPicture(name + "@2x") : QImage();
  if (image.isNull()) image = std::move(plain);
  const QSize device = scale.Device(size);
  // Only a scale other than 2 (or a picture without its larger version)
  // resizes, once, as the picture is loaded: the frames never do.
  if (image.size() != device) {
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
  }
  return {std::move(image), size};
}

}  // namespace tk::qt
