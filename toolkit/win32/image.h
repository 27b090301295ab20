// An image control: a built-in picture drawn unstretched at its top left by
// its container.
#pragma once

#include "toolkit/dialog.h"
#include "toolkit/win32/label.h"
#include "toolkit/win32/picture_store.h"
#include "toolkit/win32/windowless.h"

namespace tk::win32 {

class Win32Image final : public Image, public Windowless {
 public:
  Win32Image(const RECT& bounds, SharedPicture picture, LabelCanvas& canvas)
      : bounds_(bounds), picture_(std::move(picture)), canvas_(canvas) {}

  void SetPictureFrom(const Image& other) override;
  void SetHandlers(ControlHandlers handlers) override { handlers_ = std::move(handlers); }

  void Paint(HDC dc) const override;
  RECT Bounds() const override { return bounds_; }
  bool TakesMouse() const override { return true; }
  const ControlHandlers& Handlers() const override { return handlers_; }

 private:
  RECT bounds_;
  SharedPicture picture_;
  LabelCanvas& canvas_;
  ControlHandlers handlers_;
};

}  // namespace tk::win32
