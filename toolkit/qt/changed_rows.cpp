#include "toolkit/qt/changed_rows.h"

#include <algorithm>

namespace tk::qt {

void ChangedRows::Resize(int height) {
  spans_.assign(static_cast<std::size_t>(std::max(height, 0)), kNone);
  rects_.reserve(spans_.size());
  top_ = 0;
  bottom_ = -1;
}

void ChangedRows::Add(const QRect& area) {
  for (int y = area.top(); y <= area.bottom(); ++y) AddSpan(y, area.left(), area.right());
}

void ChangedRows::AddSpan(int y, int left, int right) {
  Span& span = spans_[static_cast<std::size_t>(y)];
  if (span.left > span.right) {
    span = {left, right};
  } else {
    span = {std::min(span.left, left), std::max(span.right, right)};
  }
  if (Empty()) {
    top_ = bottom_ = y;
  } else {
    top_ = std::min(top_, y);
    bottom_ = std::max(bottom_, y);
  }
}

QRegion ChangedRows::Take() {
  rects_.clear();
  for (int y = top_; y <= bottom_; ++y) {
    Span& span = spans_[static_cast<std::size_t>(y)];
    if (span.left > span.right) continue;
    QRect* last = rects_.empty() ? nullptr : &rects_.back();
    if (last && last->bottom() == y - 1 && last->left() == span.left &&
        last->right() == span.right) {
      last->setBottom(y);
    } else {
      rects_.push_back(QRect(QPoint(span.left, y), QPoint(span.right, y)));
    }
    span = kNone;
  }
  top_ = 0;
  bottom_ = -1;
  QRegion region;
  region.setRects(rects_.data(), static_cast<int>(rects_.size()));
  return region;
}

}  // namespace tk::qt
