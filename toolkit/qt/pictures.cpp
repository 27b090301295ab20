#include "toolkit/qt/pictures.h"

#include <QFile>
#include <QImageReader>

namespace tk::qt {
namespace {

// The file holding the picture, or an empty name.
QString PictureFile(const std::string& name) {
  const QString base = QStringLiteral(":/assets/") + QString::fromStdString(name);
  for (const auto* ending : {".png", ".jpg"}) {
    const QString file = base + QLatin1String(ending);
    if (QFile::exists(file)) return file;
  }
  return {};
}

}  // namespace

QImage BuiltInPicture(const std::string& name) {
  const QString file = PictureFile(name);
  return file.isEmpty() ? QImage() : QImage(file).convertToFormat(QImage::Format_RGB32);
}

QSize BuiltInPictureSize(const std::string& name) {
  const QString file = PictureFile(name);
  return file.isEmpty() ? QSize() : QImageReader(file).size();
}

QImage BuiltInPicture(const std::string& name, const QSize& size, const DeviceScale& scale) {
  if (scale.IsOne()) return BuiltInPicture(name);
  QImage image = scale.Ratio() > 1 ? BuiltInPicture(name + "@2x") : QImage();
  if (image.isNull()) image = BuiltInPicture(name);
  const QSize device = scale.Device(size);
  // Only a scale other than 2 (or a picture without its larger version)
  // resizes, once, as the picture is decoded: the frames never do.
  if (!image.isNull() && image.size() != device) {
    image = image.scaled(device, Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                .convertToFormat(QImage::Format_RGB32);
  }
  return image;
}

}  // namespace tk::qt
