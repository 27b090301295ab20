#include "globe.h"
#include "pictures.h"

#include <stdexcept>

namespace {

struct PlanetLook {
  const char* map;
  int size;
  double radius;
  GlobeView view;
};

// Each view turns a recognisable feature towards the viewer: Valles Marineris,
// the Great Red Spot, Neptune's dark spot, Pluto's bright heart. Saturn's globe is
// small so that its rings, 2.33 globe radii across, fit the square at that tilt and roll.
const PlanetLook kPlanets[] = {
    {"textures/mercury.png", 280, 123, {0.50, 0, 0}},
    {"textures/venus.png", 280, 123, {0.30, 0, 0}},
    {"textures/mars.png", 280, 123, {0.33, 12, 0}},
    {"textures/jupiter.png", 280, 123, {0.36, -4, 0}},
    {"textures/saturn.png", 300, 62, {0.50, 24, 12}},
    {"textures/uranus.png", 280, 123, {0.50, 20, 0}},
    {"textures/neptune.png", 280, 123, {0.55, -18, 0}},
    {"textures/pluto.png", 300, 132, {0.50, 20, 0}},
};

constexpr int kSaturn = 5;

// Ring edges in Saturn radii (74,510 km and 140,390 km over 60,268 km); the ring
// map is darker than the rings look in photographs, hence the brightness.
RingSet saturnRings(const SourceFiles& sources) {
  return {sources.load("textures/saturn_rings_radial.png"), 74510.0 / 60268, 140390.0 / 60268, 1.6};
}

}  // namespace

QImage planetPicture(const SourceFiles& sources, int number, int scale) {
  if (number < 1 || number > 8) throw std::out_of_range("planet number");
  if (scale < 1) throw std::out_of_range("picture scale");
  const PlanetLook& look = kPlanets[number - 1];
  const int size = look.size * scale;
  QImage picture(size, size, QImage::Format_RGB32);
  picture.fill(Qt::black);
  const RingSet rings = number == kSaturn ? saturnRings(sources) : RingSet{};
  const QPointF centre(size / 2.0, size / 2.0);
  paintGlobe(picture, centre, look.radius * scale, sources.load(look.map), look.view,
             sunlitShading(), number == kSaturn ? &rings : nullptr);
  return picture;
}
