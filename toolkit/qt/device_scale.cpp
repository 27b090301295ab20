#include "toolkit/qt/device_scale.h"

#include <cmath>
#include <vector>

namespace tk::qt {

int DeviceScale::Edge(int layout) const {
  return static_cast<int>(std::floor(layout * ratio_ + 0.5));
}

QRect DeviceScale::Device(const QRect& layout) const {
  const int left = Edge(layout.x());
  const int top = Edge(layout.y());
  return {left, top, Edge(layout.x() + layout.width()) - left,
          Edge(layout.y() + layout.height()) - top};
}

QSize DeviceScale::Device(const QSize& layout) const {
  return {Edge(layout.width()), Edge(layout.height())};
}

QRect DeviceScale::Dot(int x, int y) const {
  if (ratio_ >= 1) return Device(QRect(x, y, 1, 1));
  const auto under_centre = [this](int layout) {
    return static_cast<int>(std::floor((layout + 0.5) * ratio_));
  };
  return {under_centre(x), under_centre(y), 1, 1};
}

QRegion DeviceScale::Device(const QRegion& layout) const {
  if (IsOne()) return layout;
  // Edges keep their order at a scale of 1 or more: the rectangles stay
  // apart, in the same bands, and need no merging.
  std::vector<QRect> rects;
  rects.reserve(static_cast<std::size_t>(layout.rectCount()));
  for (const QRect& rect : layout) rects.push_back(Device(rect));
  if (ratio_ < 1) {
    QRegion merged;
    for (const QRect& rect : rects) merged += rect;
    return merged;
  }
  QRegion device;
  device.setRects(rects.data(), static_cast<int>(rects.size()));
  return device;
}

QRect DeviceScale::Layout(const QRect& device) const {
  if (IsOne()) return device;
  const auto first = [this](int edge) { return static_cast<int>(std::floor(edge / ratio_)); };
  const auto past = [this](int edge) { return static_cast<int>(std::ceil(edge / ratio_)); };
  const int left = first(device.left());
  const int top = first(device.top());
  return {left, top, past(device.x() + device.width()) - left,
          past(device.y() + device.height()) - top};
}

QRegion DeviceScale::Layout(const QRegion& device) const {
  if (IsOne()) return device;
  // At a whole-number scale every device rectangle drawn starts and ends on a
  // layout edge, so the rectangles stay apart as they were; at a fractional
  // one neighbours may now share a layout row and must be merged.
  if (ratio_ != std::floor(ratio_)) {
    QRegion layout;
    for (const QRect& rect : device) layout += Layout(rect);
    return layout;
  }
  std::vector<QRect> rects;
  rects.reserve(static_cast<std::size_t>(device.rectCount()));
  for (const QRect& rect : device) rects.push_back(Layout(rect));
  QRegion layout;
  layout.setRects(rects.data(), static_cast<int>(rects.size()));
  return layout;
}

}  // namespace tk::qt
