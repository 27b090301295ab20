#include "toolkit/test/test_stretch_image.h"

#include "toolkit/test/recorded_args.h"

namespace tk::test {

void TestStretchImage::Move(double left, double top, double width, double height) {
  log_.Add(ImageMoveArgs{left, top, width, height});
  left_ = left;
  top_ = top;
  width_ = width;
  height_ = height;
}

}  // namespace tk::test
