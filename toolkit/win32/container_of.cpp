#include "toolkit/win32/container_of.h"

#include "toolkit/win32/image.h"
#include "toolkit/win32/picture_frame.h"
#include "toolkit/win32/text_label.h"
#include "toolkit/win32/window.h"
#include "toolkit/win32/windowless.h"

namespace tk::win32 {

template <typename Base>
ContainerOf<Base>::ContainerOf(TwipsPerPixel twips, PictureStore& pictures)
    : twips_(twips), pictures_(pictures) {}

template <typename Base>
ContainerOf<Base>::~ContainerOf() = default;

template <typename Base>
TextLabel& ContainerOf<Base>::AddTextLabel(const TextLabelDesign& design) {
  LabelCanvas& canvas = *this;
  return windowless_.Add(std::make_unique<Win32TextLabel>(design, twips_, canvas));
}

template <typename Base>
Image& ContainerOf<Base>::AddImage(const ImageDesign& design) {
  LabelCanvas& canvas = *this;
  return windowless_.Add(std::make_unique<Win32Image>(PlaceToPixels(design.place, twips_),
                                                      pictures_.Get(design.picture), canvas));
}

template <typename Base>
void ContainerOf<Base>::AddOutline(const Place& place, Colour colour) {
  const RECT bounds = PlaceToPixels(place, twips_);
  windowless_.Add(std::make_unique<Outline>(bounds, colour));
  Invalidate(bounds);
}

template <typename Base>
ComboBox& ContainerOf<Base>::AddComboBox(const ComboBoxDesign& design) {
  combo_boxes_.push_back(std::make_unique<Win32ComboBox>(design, window_, twips_));
  return *combo_boxes_.back();
}

template <typename Base>
PictureFrame& ContainerOf<Base>::AddPictureFrame(const Container::FrameDesign& design) {
  frames_.push_back(std::make_unique<Win32PictureFrame>(design, window_, twips_, pictures_));
  return *frames_.back();
}

template <typename Base>
ControlSurface& ContainerOf<Base>::AddControlSurface(const Place& place) {
  Backdrop& backdrop = *this;
  surfaces_.push_back(
      std::make_unique<Win32ControlSurface>(place, window_, backdrop, twips_, pictures_));
  return *surfaces_.back();
}

template <typename Base>
void ContainerOf<Base>::Invalidate(const RECT& rect) {
  if (window_) InvalidateRect(window_, &rect, FALSE);
}

template <typename Base>
void ContainerOf<Base>::PaintBehind(HDC dc, const RECT& area) {
  POINT before;
  SetViewportOrgEx(dc, -area.left, -area.top, &before);
  PaintOwn(dc);
  windowless_.Paint(dc);
  SetViewportOrgEx(dc, before.x, before.y, nullptr);
}

template <typename Base>
void ContainerOf<Base>::Paint(HWND window) {
  PaintWindow(window, [this](HDC dc, const RECT&) {
    PaintOwn(dc);
    windowless_.Paint(dc);
  });
}

template <typename Base>
std::optional<LRESULT> ContainerOf<Base>::OnColour(HWND from, HDC dc) const {
  for (const auto& combo_box : combo_boxes_) {
    if (const auto brush = combo_box->OnColour(from, dc)) return brush;
  }
  return std::nullopt;
}

template <typename Base>
std::optional<LRESULT> ContainerOf<Base>::OnContainerMessage(HWND window, UINT message,
                                                             WPARAM wparam, LPARAM lparam) {
  switch (message) {
    case WM_PAINT: Paint(window); return 0;
    case WM_ERASEBKGND: return 1;  // the paint covers the window
    case WM_SETCURSOR: return windowless_.OnSetCursor(window, lparam);
    case WM_CTLCOLOREDIT:
    case WM_CTLCOLORLISTBOX:
      return OnColour(reinterpret_cast<HWND>(lparam), reinterpret_cast<HDC>(wparam));
    default: return windowless_.OnMouse(window, message, wparam, lparam, no_handlers_);
  }
}

template class ContainerOf<DialogForm>;
template class ContainerOf<PictureFrame>;

}  // namespace tk::win32
