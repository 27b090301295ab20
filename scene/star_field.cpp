#include "scene/star_field.h"

namespace orvella {
namespace {

constexpr Long kFarDepth = 1020;

// A multiple of 100 from -100 x DiscSize to 100 x (DiscSize - 1).
Long RandomCoordinate(Saver& s) {
  const double disc = s.DiscSize;
  return 100 * num::RoundToLong(num::Floor(s.sys.Rnd() * disc * 2 - disc));
}

void NewPosition(Saver& s, Long i) {
  s.StarX[i] = RandomCoordinate(s);
  s.StarY[i] = RandomCoordinate(s);
}

// A star at depth 0 cannot be projected; it keeps the pixel of its previous
// frame for this one, and the next step moves it off zero.
void Project(Saver& s, Long i) {
  if (s.StarZ[i] == 0) return;
  const double half = double(s.DiscSize) / 2;
  s.StarSX[i] = num::RoundToLong(num::Floor(double(s.StarX[i]) / s.StarZ[i]) + half);
  s.StarSY[i] = num::RoundToLong(num::Floor(double(s.StarY[i]) / s.StarZ[i]) + half);
}

// The test is against the disc's square; the corners outside the circle are
// drawn but clipped away by the disc's window.
bool OnDisc(const Saver& s, Long i, Long lowest) {
  return s.StarSX[i] <= s.DiscSize && s.StarSY[i] <= s.DiscSize && s.StarSX[i] >= lowest &&
         s.StarSY[i] >= lowest;
}

}  // namespace

void ResetStarFar(Saver& s, Long i) {
  NewPosition(s, i);
  s.StarZ[i] = kFarDepth;
}

void ResetStarRandom(Saver& s, Long i) {
  NewPosition(s, i);
  s.StarZ[i] = num::RoundToLong(num::Floor(s.sys.Rnd() * 1020.0));
}

void StarFieldStep(Saver& s, Integer StarMode) {
  const bool approach = StarMode == kStarsApproach;
  const Long lowest = approach ? 1 : 10;
  auto reset = approach ? ResetStarFar : ResetStarRandom;
  for (s.StarI = 1; s.StarI <= s.StarCount && s.StarI <= kStarSlots; ++s.StarI) {
    const Long i = s.StarI;
    s.StarZ[i] += approach ? -s.StarSpeed : s.StarSpeed;
    if (approach ? s.StarZ[i] <= 0 : s.StarZ[i] > kFarDepth) reset(s, i);
    Project(s, i);
    if (!OnDisc(s, i, lowest)) {
      reset(s, i);
      Project(s, i);
    }
    const int grey = 255 - static_cast<int>(num::Floor(s.StarZ[i] / 4.0));
    s.Display->SetPixel(s.StarSX[i], s.StarSY[i], tk::Rgb(grey, grey, grey));
    s.drawn.Pixel(s.StarSX[i], s.StarSY[i]);
  }
}

}  // namespace orvella
