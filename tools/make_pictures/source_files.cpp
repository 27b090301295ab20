#include "pictures.h"

#include <stdexcept>

QImage SourceFiles::load(const QString& relativePath) const {
  const QString path = root_ + "/" + relativePath;
  QImage image(path);
  if (image.isNull()) throw std::runtime_error("cannot read " + path.toStdString());
  return image;
}
