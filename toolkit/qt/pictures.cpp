#include "toolkit/qt/pictures.h"

#include <QString>

namespace tk::qt {

QImage BuiltInPicture(const std::string& name) {
  const QString base = QStringLiteral(":/assets/") + QString::fromStdString(name);
  QImage picture(base + QStringLiteral(".png"));
  if (picture.isNull()) picture.load(base + QStringLiteral(".jpg"));
  return picture.convertToFormat(QImage::Format_RGB32);
}

}  // namespace tk::qt
