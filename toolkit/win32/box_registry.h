// The picture boxes by their device contexts, so that a drawing call made on
// a device context can tell its box that it was drawn on. A saver has a dozen
// boxes, so a look-up is a short walk, even for thousands of blits a frame.
#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "toolkit/win32/win32_api.h"

namespace tk::win32 {

class Win32PictureBox;

class BoxRegistry {
 public:
  void Add(HDC dc, Win32PictureBox* box);
  void Remove(HDC dc);
  // Tells the box of this device context, if there is one, where it was drawn on.
  void Drew(HDC dc, const RECT& rect) const;
  // The image of this device context's box, at the origin, if it is a box's
  // and has area.
  std::optional<RECT> Image(HDC dc) const;

 private:
  Win32PictureBox* Find(HDC dc) const;

  std::vector<std::pair<HDC, Win32PictureBox*>> boxes_;
};

}  // namespace tk::win32
