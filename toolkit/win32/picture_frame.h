// A picture frame: a child window with a sunken single border around a
// built-in picture it sizes itself to, and the container of the controls
// placed on it.
#pragma once

#include "toolkit/win32/container_of.h"
#include "toolkit/win32/window.h"

namespace tk::win32 {

class Win32PictureFrame final : public ContainerOf<PictureFrame>, private WindowOwner {
 public:
  Win32PictureFrame(const Container::FrameDesign& design, HWND container, TwipsPerPixel twips,
                    PictureStore& pictures);
  ~Win32PictureFrame() override;
  Win32PictureFrame(const Win32PictureFrame&) = delete;
  Win32PictureFrame& operator=(const Win32PictureFrame&) = delete;

  Hwnd WindowHandle() override;

 private:
  void PaintOwn(HDC dc) override;
  LRESULT OnMessage(HWND window, UINT message, WPARAM wparam, LPARAM lparam) override;

  SharedPicture picture_;
};

}  // namespace tk::win32
