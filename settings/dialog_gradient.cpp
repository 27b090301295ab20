#include "settings/dialog_gradient.h"

#include <cmath>

#include "toolkit/numeric.h"

namespace orvella {

namespace {

int GradientLevel(int y, int h) {
  const double a = h / 3.142;
  return static_cast<int>(num::RoundHalfEven(std::abs(std::sin(y / a)) * 220));
}

}  // namespace

void PaintGradient(tk::DialogForm& form) {
  const int h = form.ScaleHeight();
  const int w = form.ScaleWidth();
  // A client area without height has no rows, and no scale to divide by.
  if (h <= 0) return;
  for (int y = 0; y <= h; ++y) {
    const int b = GradientLevel(y, h);
    form.Line(0, y, w, y, tk::Rgb(b, b, b + 30));
  }
}

}  // namespace orvella
