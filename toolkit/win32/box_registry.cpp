#include "toolkit/win32/box_registry.h"

#include <algorithm>

#include "toolkit/win32/picture_box.h"

namespace tk::win32 {

void BoxRegistry::Add(HDC dc, Win32PictureBox* box) { boxes_.emplace_back(dc, box); }

void BoxRegistry::Remove(HDC dc) {
  std::erase_if(boxes_, [dc](const auto& entry) { return entry.first == dc; });
}

void BoxRegistry::Drew(HDC dc, const RECT& rect) const {
  if (Win32PictureBox* box = Find(dc)) box->Drew(rect);
}

std::optional<RECT> BoxRegistry::Image(HDC dc) const {
  // A box without area keeps the device context's own one-pixel bitmap,
  // which a copy still reads.
  const Win32PictureBox* box = Find(dc);
  if (!box || box->Width() == 0) return std::nullopt;
  return RECT{0, 0, box->Width(), box->Height()};
}

Win32PictureBox* BoxRegistry::Find(HDC dc) const {
  const auto found = std::find_if(boxes_.begin(), boxes_.end(),
                                  [dc](const auto& entry) { return entry.first == dc; });
  return found == boxes_.end() ? nullptr : found->second;
}

}  // namespace tk::win32
