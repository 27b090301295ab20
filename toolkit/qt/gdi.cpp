#include "toolkit/qt/gdi.h"

#include <utility>

#include "toolkit/qt/form.h"
#include "toolkit/qt/picture_box.h"
#include "toolkit/qt/picture_widget.h"
#include "toolkit/raster.h"
#include "toolkit/x11/x11_shape.h"

namespace tk::qt {
namespace {

QtPictureBox* BoxOf(Handles& handles, Hdc dc) {
  DeviceContext* context = handles.Dc(dc);
  return context ? context->box : nullptr;
}

}  // namespace

int QtGdi::BitBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, std::uint32_t rop) {
  QtPictureBox* to = BoxOf(handles_, dst);
  QtPictureBox* from = BoxOf(handles_, src);
  if (!to || !from || rop != kSrcCopy) return 0;
  const QRect block = to->Scale().Device(QRect(x, y, w, h));
  const QRect taken = from->Scale().Device(QRect(sx, sy, w, h));
  const raster::View& source = from->Pixels();
  // At a fractional scale the same block may cover one device pixel more at
  // one place than at another; then it is stretched by that pixel.
  if (block.size() != taken.size()) {
    raster::Stretch(to->Pixels(), block.x(), block.y(), block.width(), block.height(), source,
                    taken.x(), taken.y(), taken.width(), taken.height());
  } else {
    raster::Copy(to->Pixels(), block.x(), block.y(), block.width(), block.height(), source,
                 taken.x(), taken.y());
  }
  // Only the part of the block that the source holds is copied: the data
  // display's squares mostly lie beyond its picture.
  to->Drew(block &
           QRect(block.x() - taken.x(), block.y() - taken.y(), source.width, source.height));
  return 1;
}

// Every stretch is drawn the COLORONCOLOR way, the only mode the saver sets.
int QtGdi::StretchBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, int sw, int sh,
                      std::uint32_t rop) {
  QtPictureBox* to = BoxOf(handles_, dst);
  QtPictureBox* from = BoxOf(handles_, src);
  if (!to || !from || rop != kSrcCopy) return 0;
  const QRect block = to->Scale().Device(QRect(x, y, w, h));
  const QRect taken = from->Scale().Device(QRect(sx, sy, sw, sh));
  raster::Stretch(to->Pixels(), block.x(), block.y(), block.width(), block.height(), from->Pixels(),
                  taken.x(), taken.y(), taken.width(), taken.height());
  to->Drew(block);
  return 1;
}

int QtGdi::SetStretchBltMode(Hdc dc, int mode) {
  DeviceContext* context = handles_.Dc(dc);
  if (!context) return 0;
  return std::exchange(context->stretch_mode, mode);
}

Hrgn QtGdi::CreateEllipticRgn(int left, int top, int right, int bottom) {
  const QRect ellipse(left, top, right - left, bottom - top);
  const Hrgn region = handles_.AddRegion(QRegion(ellipse, QRegion::Ellipse));
  ellipses_.emplace(region, ellipse);
  return region;
}

int QtGdi::SetWindowRgn(Hwnd window, Hrgn region, bool /*redraw*/) {
  QWidget* widget = handles_.Widget(window);
  if (!widget) return 0;
  const std::optional<QRegion> shape = handles_.TakeRegion(region);
  if (!shape) return 0;
  const auto ellipse = ellipses_.extract(region);
  // Outside the shape the window is neither drawn nor hit: clicks there reach
  // the form, as they reach the parent of a window with a region. Where the
  // server cannot shape it, a mask does the same, at the price of painting
  // through it at every present.
  auto* picture = dynamic_cast<PictureWidget*>(widget);
  if (picture && CanShapeWindows()) {
    picture->SetWindowShape(*shape, ellipse ? std::optional(ellipse.mapped()) : std::nullopt);
  } else {
    widget->setMask(*shape);
  }
  return 1;
}

int QtGdi::SetWindowPos(Hwnd window, Hwnd insert_after, int /*x*/, int /*y*/, int /*cx*/,
                        int /*cy*/, unsigned flags) {
  constexpr unsigned kKeepPlaceAndSize = kSwpNoMove | kSwpNoSize;
  QtForm* form = handles_.Form(window);
  if (!form || insert_after != kHwndTopmost || (flags & kKeepPlaceAndSize) != kKeepPlaceAndSize) {
    return 0;
  }
  form->StayOnTop();
  return 1;
}

}  // namespace tk::qt
