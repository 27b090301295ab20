#include "toolkit/qt/picture_box.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <utility>

#include "toolkit/numeric.h"
#include "toolkit/qt/image_view.h"
#include "toolkit/qt/pictures.h"
#include "toolkit/x11/x11_screen_paint.h"

namespace tk::qt {
namespace {

// An image that a box puts on the screen itself is shared with the X server.
QImage Filled(const QSize& size, Colour colour, bool shared) {
  QImage image = shared ? SharedImage(size) : QImage(size, QImage::Format_RGB32);
  image.fill(raster::ToPixel(colour));
  return image;
}

// Fills a row from left to right, both included, and notes the part that
// changed. `same` is a row of the colour: a row that holds the colour already,
// as most of the cleared disc does, costs one memcmp and is not written.
void FillRow(ChangedRows& changed, std::uint32_t* row, int y, int left, int right,
             const std::uint32_t* same) {
  auto differs = [&](int from, int count) {
    return std::memcmp(row + from, same, sizeof(*row) * static_cast<std::size_t>(count)) != 0;
  };
  if (!differs(left, right - left + 1)) return;
  // Where it differs is found in chunks, then pixel by pixel.
  constexpr int kChunk = 64;
  int first = left;
  while (!differs(first, std::min(kChunk, right - first + 1))) first += kChunk;
  while (row[first] == *same) ++first;
  int last = right;
  for (int from = std::max(first, last - kChunk + 1); !differs(from, last - from + 1);
       from = std::max(first, last - kChunk + 1)) {
    last = from - 1;
  }
  while (row[last] == *same) --last;
  std::fill(row + first, row + last + 1, *same);
  changed.AddSpan(y, first, last);
}

}  // namespace

QtPictureBox::QtPictureBox(const PictureBoxDesign& design, QWidget* form, Handles& handles,
                           DeviceScale scale)
    : scale_(scale),
      size_(std::max(design.width, 0), std::max(design.height, 0)),
      on_screen_(design.visible && PictureWidget::PaintsOnScreenOn(form)),
      image_(Filled(scale_.Device(size_), design.back_colour, on_screen_)),
      back_colour_(design.back_colour),
      auto_redraw_(design.auto_redraw),
      dc_(handles.AddDeviceContext(this)) {
  const QSize picture = design.picture.empty() ? QSize() : BuiltInPictureSize(design.picture);
  if (!picture.isEmpty()) {
    // A hidden box shows nothing of its own: its picture is decoded when it
    // is first drawn from or on. The first frames need one picture of nine.
    image_ = QImage();
    picture_ = design.picture;
    size_ = picture;
    if (design.visible && form) Decode();
  }
  TookImage();
  if (design.visible && form) {
    widget_ = new PictureWidget(image_, form, scale_);
    widget_->resize(size_);
    widget_->show();
    hwnd_ = handles.AddWindow(widget_, nullptr);
  }
}

void QtPictureBox::Decode() const {
  if (picture_.empty()) return;
  image_ = BuiltInPicture(picture_, size_, scale_);
  if (image_.isNull()) image_ = Filled(scale_.Device(size_), back_colour_, on_screen_);
  picture_.clear();
  TookImage();
}

void QtPictureBox::Resize(int width, int height) {
  // What was drawn stays in the part both sizes share.
  const QSize size(std::max(width, 0), std::max(height, 0));
  QImage resized = Filled(scale_.Device(size), back_colour_, on_screen_);
  const raster::View to = ViewOf(resized);
  raster::Copy(to, 0, 0, to.width, to.height, Pixels(), 0, 0);
  size_ = size;
  image_ = std::move(resized);
  // The widget repaints whole at its new size.
  TookImage();
  if (widget_) widget_->resize(size_);
}

void QtPictureBox::Move(double left, double top) {
  if (!widget_) return;
  widget_->move(static_cast<int>(num::RoundHalfEven(left)),
                static_cast<int>(num::RoundHalfEven(top)));
}

void QtPictureBox::SetBackColour(Colour colour) {
  Decode();
  // As in the toolkit the saver was made on, a new back colour clears the box.
  back_colour_ = colour;
  image_.fill(raster::ToPixel(colour));
  Drew(Bounds());
}

void QtPictureBox::FillBox(int x1, int y1, int x2, int y2, Colour colour) {
  Decode();
  const std::uint32_t pixel = raster::ToPixel(colour);
  const QRect layout = QRect(QPoint(std::min(x1, x2), std::min(y1, y2)),
                             QPoint(std::max(x1, x2), std::max(y1, y2))) &
                       QRect(QPoint(0, 0), size_);
  const QRect area = layout.isEmpty() ? QRect() : scale_.Device(layout) & Bounds();
  if (!area.isEmpty() &&
      (fill_row_.size() != static_cast<std::size_t>(pixels_.width) || fill_row_[0] != pixel)) {
    fill_row_.assign(static_cast<std::size_t>(pixels_.width), pixel);
  }
  for (int y = area.top(); y <= area.bottom(); ++y) {
    FillRow(changed_, pixels_.Row(y), y, area.left(), area.right(), fill_row_.data());
  }
  // The rows noted what changed as they were filled.
  Drew(QRect());
}

void QtPictureBox::SetPixel(int x, int y, Colour colour) {
  // 2 by 2 device pixels at scale 2, one below 1.
  const QRect dot = scale_.Dot(x, y);
  raster::FillBox(Pixels(), dot.left(), dot.top(), dot.right(), dot.bottom(),
                  raster::ToPixel(colour));
  Drew(dot);
}

void QtPictureBox::Drew(const QRect& area) {
  changed_.Add(area & Bounds());
  dirty_ = dirty_ || !auto_redraw_;
}

void QtPictureBox::Refresh() { Present(true); }

void QtPictureBox::Present(bool now) {
  dirty_ = false;
  if (changed_.Empty()) return;
  const QRegion region = changed_.Take();
  if (!widget_) return;
  if (now) {
    widget_->repaint(scale_.Layout(region));
  } else {
    widget_->update(scale_.Layout(region));
  }
}

void QtPictureBox::SetInputHandlers(InputHandlers handlers) {
  if (widget_) widget_->handlers = std::move(handlers);
}

void QtPictureBox::TookImage() const {
  pixels_ = ViewOf(image_);
  changed_.Resize(image_.height());
}

void QtPictureBox::ShowDrawing() {
  if (dirty_) Present(false);
}

}  // namespace tk::qt
