#pragma once

#include <QImage>
#include <QPointF>

#include <functional>

// A unit vector on the globe as seen by the viewer: x right, y up, z towards the viewer.
struct Vec3 {
  double x = 0, y = 0, z = 0;
};

// How bright a point of the surface is, given its normal; 1 is the map's own colour.
using Shading = std::function<double(const Vec3& normal)>;

// Which way the globe faces. centreU is the map column (0..1) on the central meridian;
// tiltDeg turns the north pole towards the viewer; rollDeg turns the whole view
// counter-clockwise in the picture.
struct GlobeView {
  double centreU = 0.5;
  double tiltDeg = 0;
  double rollDeg = 0;
};

// Rings in the equatorial plane, in globe radii; the texture runs from inner to outer edge.
struct RingSet {
  QImage radialTexture;
  double inner = 0, outer = 0;
  double brightness = 1;
};

// Sunlight from the upper left, slightly in front, as in most planetary photographs.
Vec3 sunDirection();
Shading sunlitShading();

// Draws the globe (and its rings, if any) over what the target already holds,
// antialiased, from an equirectangular surface map.
void paintGlobe(QImage& target, QPointF centre, double radius, const QImage& surfaceMap,
                const GlobeView& view, const Shading& shading, const RingSet* rings = nullptr);
