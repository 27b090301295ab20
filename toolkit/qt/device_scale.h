// Layout pixels and the device pixels they cover. On a desktop scaled to 2 (or
// 1.5) the saver is laid out in layout pixels, as on a screen of that many
// fewer pixels, and every picture box keeps its image in device pixels, so
// that pictures, stars and the disc are drawn at the screen's own resolution
// rather than stretched from a smaller frame.
#pragma once

#include <QRect>
#include <QRegion>
#include <QSize>

namespace tk::qt {

class DeviceScale {
 public:
  explicit DeviceScale(double ratio = 1) : ratio_(ratio > 0 ? ratio : 1) {}

  double Ratio() const { return ratio_; }
  bool IsOne() const { return ratio_ == 1; }

  // The device edge at a layout edge, to the nearest device pixel with halves
  // rounded up: boxes that meet in layout pixels meet in device pixels, with
  // neither a gap nor an overlap, at any scale.
  int Edge(int layout) const;
  // A rectangle keeps the sign of its width and height (a blit's may be
  // negative).
  QRect Device(const QRect& layout) const;
  QSize Device(const QSize& layout) const;
  // The device pixels a layout pixel drawn on its own takes: those it covers,
  // and below a scale of 1, where it may cover none, the one under its
  // centre, so that a dot never vanishes.
  QRect Dot(int x, int y) const;
  QRegion Device(const QRegion& layout) const;
  // The layout pixels that hold any of the device pixels.
  QRect Layout(const QRect& device) const;
  QRegion Layout(const QRegion& device) const;

 private:
  double ratio_;
};

}  // namespace tk::qt
