#include "toolkit/qt/picture_box.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <utility>

#include "toolkit/numeric.h"

namespace tk::qt {
namespace {

QImage Filled(int width, int height, Colour colour) {
  QImage image(std::max(width, 0), std::max(height, 0), QImage::Format_RGB32);
  image.fill(raster::ToPixel(colour));
  return image;
}

// A built-in picture, in the image format the drawing calls work on.
QImage Picture(const std::string& name) {
  const QString base = QStringLiteral(":/assets/") + QString::fromStdString(name);
  QImage picture(base + QStringLiteral(".png"));
  if (picture.isNull()) picture.load(base + QStringLiteral(".jpg"));
  return picture.convertToFormat(QImage::Format_RGB32);
}

raster::View ViewOf(QImage& image) {
  return {reinterpret_cast<std::uint32_t*>(image.bits()), image.width(), image.height(),
          static_cast<int>(image.bytesPerLine() / 4)};
}

// Fills a row from left to right, both included, and notes the part that
// changed. A row that holds the colour already, as most of the cleared disc
// does, is passed over in chunks at memcmp's speed and not written.
void FillRow(ChangedRows& changed, std::uint32_t* row, int y, int left, int right,
             std::uint32_t pixel) {
  constexpr int kChunk = 64;
  std::array<std::uint32_t, kChunk> same;
  same.fill(pixel);
  auto differs = [&](int from, int count) {
    return std::memcmp(row + from, same.data(), sizeof(pixel) * static_cast<std::size_t>(count));
  };
  int first = left;
  for (int n = std::min(kChunk, right - first + 1); first <= right && differs(first, n) == 0;
       n = std::min(kChunk, right - first + 1)) {
    first += n;
  }
  if (first > right) return;
  while (row[first] == pixel) ++first;
  int last = right;
  for (int n = std::min(kChunk, last - first + 1); differs(last - n + 1, n) == 0;
       n = std::min(kChunk, last - first + 1)) {
    last -= n;
  }
  while (row[last] == pixel) --last;
  std::fill(row + first, row + last + 1, pixel);
  changed.AddSpan(y, first, last);
}

}  // namespace

QtPictureBox::QtPictureBox(const PictureBoxDesign& design, QWidget* form, Handles& handles)
    : image_(Filled(design.width, design.height, design.back_colour)),
      back_colour_(design.back_colour),
      auto_redraw_(design.auto_redraw),
      dc_(handles.AddDeviceContext(this)) {
  if (!design.picture.empty()) {
    const QImage picture = Picture(design.picture);
    if (!picture.isNull()) image_ = picture;
  }
  TookImage();
  if (design.visible && form) {
    widget_ = new PictureWidget(image_, form);
    widget_->resize(image_.size());
    widget_->show();
    hwnd_ = handles.AddWindow(widget_, nullptr);
  }
}

void QtPictureBox::Resize(int width, int height) {
  // What was drawn stays in the part both sizes share.
  QImage resized = Filled(width, height, back_colour_);
  const raster::View to = ViewOf(resized);
  raster::Copy(to, 0, 0, to.width, to.height, Pixels(), 0, 0);
  image_ = std::move(resized);
  // The widget repaints whole at its new size.
  TookImage();
  if (widget_) widget_->resize(image_.size());
}

void QtPictureBox::Move(double left, double top) {
  if (!widget_) return;
  widget_->move(static_cast<int>(num::RoundHalfEven(left)),
                static_cast<int>(num::RoundHalfEven(top)));
}

void QtPictureBox::SetBackColour(Colour colour) {
  // As in the toolkit the saver was made on, a new back colour clears the box.
  back_colour_ = colour;
  image_.fill(raster::ToPixel(colour));
  Drew(Bounds());
}

void QtPictureBox::FillBox(int x1, int y1, int x2, int y2, Colour colour) {
  const std::uint32_t pixel = raster::ToPixel(colour);
  const QRect area =
      QRect(QPoint(std::min(x1, x2), std::min(y1, y2)), QPoint(std::max(x1, x2), std::max(y1, y2))) &
      Bounds();
  for (int y = area.top(); y <= area.bottom(); ++y) {
    FillRow(changed_, pixels_.Row(y), y, area.left(), area.right(), pixel);
  }
  // The rows noted what changed as they were filled.
  Drew(QRect());
}

void QtPictureBox::SetPixel(int x, int y, Colour colour) {
  raster::SetPixel(Pixels(), x, y, raster::ToPixel(colour));
  Drew(QRect(x, y, 1, 1));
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
    widget_->repaint(region);
  } else {
    widget_->update(region);
  }
}

void QtPictureBox::SetInputHandlers(InputHandlers handlers) {
  if (widget_) widget_->handlers = std::move(handlers);
}

void QtPictureBox::TookImage() {
  pixels_ = ViewOf(image_);
  changed_.Resize(image_.height());
}

void QtPictureBox::ShowDrawing() {
  if (dirty_) Present(false);
}

}  // namespace tk::qt
