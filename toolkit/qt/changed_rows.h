// What a picture box drew since its last present, row by row: each row keeps
// the span from its leftmost to its rightmost changed pixel. The star field
// changes a few hundred scattered pixels of a disc it clears whole each frame,
// and presenting those rows costs a fraction of presenting the disc.
#pragma once

#include <vector>

#include <QRect>
#include <QRegion>

namespace tk::qt {

class ChangedRows {
 public:
  // Forgets what changed: the box takes a new image of this height.
  void Resize(int height);
  // The area must lie inside the image.
  void Add(const QRect& area);
  void AddSpan(int y, int left, int right);
  bool Empty() const { return top_ > bottom_; }
  // The changed area, rows with the same span merged into one rectangle;
  // forgets it.
  QRegion Take();

 private:
  struct Span {
    int left;
    int right;
  };
  static constexpr Span kNone{1, 0};

  std::vector<Span> spans_;
  std::vector<QRect> rects_;  // kept from one present to the next
  int top_ = 0;
  int bottom_ = -1;
};

}  // namespace tk::qt
