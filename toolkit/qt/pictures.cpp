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

}  // namespace tk::qt
