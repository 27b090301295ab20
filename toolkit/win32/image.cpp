#include "toolkit/win32/image.h"

#include <algorithm>

namespace tk::win32 {

// Every image of the dialog comes from this backend.
void Win32Image::SetPictureFrom(const Image& other) {
  picture_ = static_cast<const Win32Image&>(other).picture_;
  canvas_.Invalidate(bounds_);
}

void Win32Image::Paint(HDC dc) const {
  const int width = std::min<int>(picture_->Width(), bounds_.right - bounds_.left);
  const int height = std::min<int>(picture_->Height(), bounds_.bottom - bounds_.top);
  BitBlt(dc, bounds_.left, bounds_.top, width, height, picture_->Dc(), 0, 0, SRCCOPY);
}

}  // namespace tk::win32
