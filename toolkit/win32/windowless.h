// The dialog's controls without a window of their own (labels, images,
// outlines): their container draws them over its picture, in the order they
// were added, and hands them the mouse input over them.
#pragma once

#include "toolkit/dialog.h"
#include "toolkit/win32/win32_api.h"

namespace tk::win32 {

class Windowless {
 public:
  virtual ~Windowless() = default;
  virtual void Paint(HDC dc) const = 0;
  // In pixels of the container.
  virtual RECT Bounds() const = 0;
  // Whether mouse input over it comes to it rather than to what lies below.
  virtual bool TakesMouse() const = 0;
  // Empty handlers for a control that has none.
  virtual const ControlHandlers& Handlers() const = 0;
  virtual bool ShowsHand() const { return false; }
};

// A rectangle outline shape: it takes no input, as shapes have none.
class Outline final : public Windowless {
 public:
  Outline(const RECT& bounds, Colour colour) : bounds_(bounds), colour_(colour) {}
  void Paint(HDC dc) const override;
  RECT Bounds() const override { return bounds_; }
  bool TakesMouse() const override { return false; }
  const ControlHandlers& Handlers() const override { return handlers_; }

 private:
  RECT bounds_;
  Colour colour_;
  ControlHandlers handlers_;
};

}  // namespace tk::win32
