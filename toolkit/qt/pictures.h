// The pictures compiled into the program, found as ":/assets/<name>.png" (or
// .jpg), in the image format the drawing calls work on.
#pragma once

#include <QImage>
#include <string>

namespace tk::qt {

// A null image when there is no such picture.
QImage BuiltInPicture(const std::string& name);

}  // namespace tk::qt
