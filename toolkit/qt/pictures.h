// The built-in pictures, compiled into the program as ":/assets/<name>.png"
// or ".jpg".
#pragma once

#include <string>

#include <QImage>

namespace tk::qt {

// The picture in the image format the drawing calls work on; a null image
// when the program has no such picture.
QImage BuiltInPicture(const std::string& name);
// Its size, read from the file's header without decoding it; empty when the
// program has no such picture.
QSize BuiltInPictureSize(const std::string& name);

}  // namespace tk::qt
