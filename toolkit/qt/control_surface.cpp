#include "toolkit/qt/control_surface.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QPainter>

#include <algorithm>

#include "toolkit/qt/gradient.h"
#include "toolkit/qt/image_view.h"
#include "toolkit/qt/painter_scale.h"
#include "toolkit/qt/pictures.h"

namespace tk::qt {
namespace {

// A user-made control's back colour: Windows' button face.
constexpr std::uint32_t kButtonFace = raster::ToPixel(Rgb(0xD4, 0xD0, 0xC8));
constexpr std::uint32_t kSeeThrough = 0;

}  // namespace

SurfaceWidget::SurfaceWidget(const QImage& image, QWidget* parent, DeviceScale scale)
    : MouseToHandlers<QWidget>(parent), image_(image), scale_(scale) {
  // A window of its own, under a container that needs none.
  setAttribute(Qt::WA_DontCreateNativeAncestors);
  setAttribute(Qt::WA_NativeWindow);
  setMouseTracking(true);
  setFocusPolicy(Qt::StrongFocus);
}

void SurfaceWidget::paintEvent(QPaintEvent* event) {
  QPainter painter(this);
  PaintInLayoutPixels(painter, scale_.Ratio());
  DrawDevicePixels(painter, image_, event->rect(), scale_);
}

// Every change counts, as with Windows' WM_SETFOCUS and WM_KILLFOCUS: another
// window of the program taking the activation (the file chooser) takes the
// focus too. A press gives the focus before Qt delivers the press itself.
void SurfaceWidget::focusInEvent(QFocusEvent* /*event*/) {
  if (input.handlers.got_focus) input.handlers.got_focus();
}

void SurfaceWidget::focusOutEvent(QFocusEvent* /*event*/) {
  if (input.handlers.lost_focus) input.handlers.lost_focus();
}

// Space is the control's; every other key goes on to the form (Enter and
// Escape are the form's).
void SurfaceWidget::keyPressEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) {
    event->ignore();
    return;
  }
  if (!event->isAutoRepeat() && input.handlers.space_down) input.handlers.space_down();
}

void SurfaceWidget::keyReleaseEvent(QKeyEvent* event) {
  if (event->key() != Qt::Key_Space) {
    event->ignore();
    return;
  }
  if (!event->isAutoRepeat() && input.handlers.space_up) input.handlers.space_up();
}

void SurfaceWidget::resizeEvent(QResizeEvent* /*event*/) {
  if (resized) resized(size());
  if (input.handlers.resize) input.handlers.resize();
}

QtControlSurface::QtControlSurface(const Place& place, QWidget* parent, TwipsPerPixel twips,
                                   Handles& handles, DeviceScale scale)
    : place_(place),
      twips_(twips),
      scale_(scale),
      size_(twips.Pixels(place).size()),
      image_(scale.Device(size_), QImage::Format_ARGB32_Premultiplied),
      widget_(new SurfaceWidget(image_, parent, scale)),
      hwnd_(handles.AddWindow(widget_, nullptr)) {
  image_.fill(kButtonFace);
  widget_->resized = [this](const QSize& size) { Resized(size); };
  widget_->setGeometry(twips.Pixels(place));
  widget_->show();
}

void QtControlSurface::Resized(const QSize& size) {
  if (size == size_) return;
  size_ = size;
  // What was drawn stays in the part both sizes share.
  QImage resized(scale_.Device(size), image_.format());
  resized.fill(opaque_ ? kButtonFace : kSeeThrough);
  QPainter(&resized).drawImage(0, 0, image_);
  image_ = resized;
}

void QtControlSurface::Clear() { image_.fill(opaque_ ? kButtonFace : kSeeThrough); }

bool QtControlSurface::GradientFill(const TriVertex* vertices, int vertex_count,
                                    const GradientRect* rects, int rect_count, unsigned mode) {
  // The vertices at the device edges of their layout pixels: the colour runs
  // down the device rows, as finely as the screen shows it.
  std::vector<TriVertex> device(vertices, vertices + std::max(vertex_count, 0));
  for (TriVertex& vertex : device) {
    vertex.x = scale_.Edge(vertex.x);
    vertex.y = scale_.Edge(vertex.y);
  }
  return qt::GradientFill(ViewOf(image_), device.data(), vertex_count, rects, rect_count, mode);
}

void QtControlSurface::PaintPicture(const std::string& picture, int x, int y, int width, int height,
                                    int source_x, int source_y, int source_width,
                                    int source_height) {
  QImage& source = Picture(picture);
  if (source.isNull()) return;
  // The picture holds the device pixels of its plain size, as the image does.
  const QRect to = scale_.Device(twips_.Edges(x, y, width, height));
  const QRect from = scale_.Device(twips_.Edges(source_x, source_y, source_width, source_height));
  raster::Stretch(ViewOf(image_), to.x(), to.y(), to.width(), to.height(), ViewOf(source), from.x(),
                  from.y(), from.width(), from.height());
}

QImage& QtControlSurface::Picture(const std::string& name) {
  auto found = pictures_.find(name);
  if (found == pictures_.end()) {
    const QImage picture = BuiltInPicture(name, BuiltInPictureSize(name), scale_);
    found = pictures_.emplace(name, picture).first;
  }
  return found->second;
}

void QtControlSurface::Refresh() {
  if (widget_) widget_->update();
}

TextLabel& QtControlSurface::AddTextLabel(const TextLabelDesign& design) {
  labels_.push_back(
      std::make_unique<QtTextLabel>(design, widget_, twips_, QtTextLabel::Mouse::kPassedOn));
  return *labels_.back();
}

Timer& QtControlSurface::AddTimer(int interval_ms, std::function<void()> on_tick) {
  timers_.push_back(std::make_unique<QtTimer>(interval_ms, std::move(on_tick), widget_));
  return *timers_.back();
}

void QtControlSurface::SetHandlers(ControlHandlers handlers) {
  if (widget_) widget_->input.handlers = std::move(handlers);
}

void QtControlSurface::SetTabStop(bool stops) {
  if (widget_) widget_->setFocusPolicy(stops ? Qt::StrongFocus : Qt::ClickFocus);
}

}  // namespace tk::qt
