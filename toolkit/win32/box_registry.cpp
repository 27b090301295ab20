#include "toolkit/win32/box_registry.h"

#include <algorithm>

#include "toolkit/win32/picture_box.h"

namespace tk::win32 {

void BoxRegistry::Add(HDC dc, Win32PictureBox* box) { boxes_.emplace_back(dc, box); }

void BoxRegistry::Remove(HDC dc) {
  std::erase_if(boxes_, [dc](const auto& entry) { return entry.first == dc; });
}

void BoxRegistry::Drew(HDC dc, const RECT& rect) const {
  const auto found =
      std::find_if(boxes_.begin(), boxes_.end(), [dc](const auto& entry) { return entry.first == dc; });
  if (found != boxes_.end()) found->second->Drew(rect);
}

}  // namespace tk::win32
