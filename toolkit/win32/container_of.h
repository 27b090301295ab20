// What the dialog form and a picture frame share as containers: the window's
// windowless controls drawn over its own picture, and its windowed controls
// (combo boxes, picture frames, control surfaces) as child windows.
#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "toolkit/dialog.h"
#include "toolkit/win32/combo_box.h"
#include "toolkit/win32/control_surface.h"
#include "toolkit/win32/label.h"
#include "toolkit/win32/picture_store.h"
#include "toolkit/win32/twips.h"
#include "toolkit/win32/windowless_layer.h"

namespace tk::win32 {

class Win32PictureFrame;

// Base is DialogForm or PictureFrame, each a Container.
template <typename Base>
class ContainerOf : public Base, protected LabelCanvas, protected Backdrop {
 public:
  TextLabel& AddTextLabel(const TextLabelDesign& design) override;
  Image& AddImage(const ImageDesign& design) override;
  void AddOutline(const Place& place, Colour colour) override;
  ComboBox& AddComboBox(const ComboBoxDesign& design) override;
  PictureFrame& AddPictureFrame(const Container::FrameDesign& design) override;
  ControlSurface& AddControlSurface(const Place& place) override;

 protected:
  ContainerOf(TwipsPerPixel twips, PictureStore& pictures);
  ~ContainerOf() override;

  // The container's own picture, below its controls.
  virtual void PaintOwn(HDC dc) = 0;
  // Painting, the pointer, the combo boxes' colours and the mouse; nothing
  // for the messages the container handles itself.
  std::optional<LRESULT> OnContainerMessage(HWND window, UINT message, WPARAM wparam,
                                            LPARAM lparam);

  // The container's window once it is made, nullptr once it is gone.
  HWND window_ = nullptr;
  TwipsPerPixel twips_;
  PictureStore& pictures_;

 private:
  void Invalidate(const RECT& rect) override;
  void PaintBehind(HDC dc, const RECT& area) override;
  void Paint(HWND window);
  std::optional<LRESULT> OnColour(HWND from, HDC dc) const;

  WindowlessLayer windowless_;
  std::vector<std::unique_ptr<Win32ComboBox>> combo_boxes_;
  std::vector<std::unique_ptr<Win32PictureFrame>> frames_;
  std::vector<std::unique_ptr<Win32ControlSurface>> surfaces_;
  // A container has no mouse handlers of its own.
  ControlHandlers no_handlers_;
};

}  // namespace tk::win32
