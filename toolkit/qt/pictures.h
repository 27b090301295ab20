// The built-in pictures, compiled into the program as ":/assets/<name>.png"
// or ".jpg"; the saver's also as "<name>@2x.png", twice as wide and high.
#pragma once

#include <string>

#include <QImage>
#include <QSize>

#include "toolkit/qt/device_scale.h"

namespace tk::qt {

// The picture in the image format the drawing calls work on; a null image
// when the program has no such picture.
QImage BuiltInPicture(const std::string& name);

// A picture for a box laid out in layout pixels: `size` is the plain
// picture's, in layout pixels; `image` has the device pixels of that size at
// the scale, made from the larger picture above scale 1 where there is one.
struct DevicePicture {
  QImage image;
  QSize size;
};
DevicePicture BuiltInPicture(const std::string& name, const DeviceScale& scale);

}  // namespace tk::qt
