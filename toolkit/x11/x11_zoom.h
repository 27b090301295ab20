// X11 has nothing like Windows' DrawAnimatedRects, the outline that flies
// between a point and a window as it opens or closes: this draws one of its own
// out of four thin windows that the X server paints itself, so that no event
// of the program is handled while it flies.
#pragma once

#include <QRect>

typedef struct _XDisplay Display;

namespace tk::qt {

// How long the outline takes from the one rectangle to the other.
inline constexpr int kZoomMilliseconds = 250;

// The rectangle the outline shows at `step` of `steps`, linearly between the two.
QRect ZoomStep(const QRect& from, const QRect& to, int step, int steps);

// Flies the outline from `from` to `to` (screen pixels) and takes it away.
void FlyOutline(Display* display, const QRect& from, const QRect& to);

}  // namespace tk::qt
