// The built-in pictures, compiled into the program as ":/assets/<name>.png"
// or ".jpg"; all but the preview's also as "<name>@2x.png", twice as wide
// and high.
#pragma once

#include <string>

#include <QImage>
#include <QSize>

#include "toolkit/qt/device_scale.h"

namespace tk::qt {

// The picture in the image format the drawing calls work on; a null image
// when the program has no such picture.
QImage BuiltInPicture(const std::string& name);
// Its size, read from the file's header without decoding it; empty when the
// program has no such picture.
QSize BuiltInPictureSize(const std::string& name);

// The picture for a box of its plain size, in layout pixels, at the scale:
// the device pixels of that size, made from the larger picture above scale 1
// where there is one. A null image when the program has no such picture.
QImage BuiltInPicture(const std::string& name, const QSize& size, const DeviceScale& scale);

}  // namespace tk::qt
