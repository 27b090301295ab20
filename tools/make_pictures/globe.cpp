#include "globe.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <optional>

namespace {

constexpr double kPi = std::numbers::pi;
constexpr int kSamplesPerSide = 4;  // 16 samples a pixel smooth the limb and the ring edges

double dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
Vec3 plus(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }
Vec3 times(const Vec3& a, double k) { return {a.x * k, a.y * k, a.z * k}; }
double length(const Vec3& a) { return std::sqrt(dot(a, a)); }

double smoothstep(double edge0, double edge1, double x) {
  const double t = std::clamp((x - edge0) / (edge1 - edge0), 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

// Colour with coverage; the colour is premultiplied so samples can simply be summed.
struct Rgba {
  double r = 0, g = 0, b = 0, a = 0;
};

Rgba over(const Rgba& front, const Rgba& back) {
  const double k = 1 - front.a;
  return {front.r + back.r * k, front.g + back.g * k, front.b + back.b * k, front.a + back.a * k};
}

QRgb texel(const QImage& map, int x, int y, bool wrapX) {
  x = wrapX ? ((x % map.width()) + map.width()) % map.width() : std::clamp(x, 0, map.width() - 1);
  y = std::clamp(y, 0, map.height() - 1);
  return reinterpret_cast<const QRgb*>(map.constScanLine(y))[x];
}

// Bilinear look-up in 0..255 units; wrapping across the map's date line avoids a seam there.
Rgba sample(const QImage& map, double u, double v, bool wrapU) {
  const double fx = u * map.width() - 0.5, fy = v * map.height() - 0.5;
  const int x0 = int(std::floor(fx)), y0 = int(std::floor(fy));
  const double tx = fx - x0, ty = fy - y0;
  Rgba out;
  for (int dy = 0; dy < 2; ++dy) {
    for (int dx = 0; dx < 2; ++dx) {
      const double w = (dx ? tx : 1 - tx) * (dy ? ty : 1 - ty);
      const QRgb c = texel(map, x0 + dx, y0 + dy, wrapU);
      out.r += w * qRed(c);
      out.g += w * qGreen(c);
      out.b += w * qBlue(c);
      out.a += w * qAlpha(c) / 255.0;
    }
  }
  return out;
}

class GlobeScene {
 public:
  GlobeScene(const QImage& surfaceMap, const GlobeView& view, const Shading& shading,
             const RingSet* rings)
      : map_(surfaceMap.convertToFormat(QImage::Format_ARGB32)),
        view_(view),
        shading_(shading),
        rings_(rings) {
    const double tilt = view.tiltDeg * kPi / 180;
    pole_ = {0, std::cos(tilt), std::sin(tilt)};
    facing_ = {0, -std::sin(tilt), std::cos(tilt)};
    rollCos_ = std::cos(view.rollDeg * kPi / 180);
    rollSin_ = std::sin(view.rollDeg * kPi / 180);
    if (rings_) ringMap_ = rings_->radialTexture.convertToFormat(QImage::Format_ARGB32);
  }

  // x, y in globe radii from the centre, y up.
  Rgba at(double x, double y) const {
    const double xr = x * rollCos_ + y * rollSin_, yr = -x * rollSin_ + y * rollCos_;
    const std::optional<Rgba> globe = globeAt(xr, yr);
    const std::optional<Rgba> ring = ringAt(xr, yr, globe.has_value());
    if (ring && globe) return over(*ring, *globe);
    return ring ? *ring : globe.value_or(Rgba{});
  }

 private:
  std::optional<Rgba> globeAt(double x, double y) const {
    const double r2 = x * x + y * y;
    if (r2 >= 1) return std::nullopt;
    const Vec3 n{x, y, std::sqrt(1 - r2)};
    const double lat = std::asin(std::clamp(dot(n, pole_), -1.0, 1.0));
    const double lon = std::atan2(n.x, dot(n, facing_));
    Rgba c = sample(map_, view_.centreU + lon / (2 * kPi), 0.5 - lat / kPi, true);
    const double k = shading_(n) * (1 - ringShadowOn(n));
    return Rgba{c.r * k, c.g * k, c.b * k, 1};
  }

  // The ring plane is seen edge-on at zero tilt, so then there are no rings to draw.
  std::optional<Rgba> ringAt(double x, double y, bool onGlobe) const {
    if (!rings_ || std::abs(pole_.z) < 1e-9) return std::nullopt;
    const Vec3 p{x, y, -y * pole_.y / pole_.z};
    const double r = length(p);
    if (r < rings_->inner || r > rings_->outer) return std::nullopt;
    if (onGlobe && p.z < std::sqrt(std::max(0.0, 1 - x * x - y * y))) return std::nullopt;
    const Rgba t = ringTexel(r);
    const double k = rings_->brightness * (inGlobeShadow(p) ? 0.08 : 1.0) * t.a;
    return Rgba{t.r * k, t.g * k, t.b * k, t.a};
  }

  Rgba ringTexel(double r) const {
    return sample(ringMap_, (r - rings_->inner) / (rings_->outer - rings_->inner), 0.5, false);
  }

  // Fraction of sunlight the rings hold back from a point of the globe.
  double ringShadowOn(const Vec3& n) const {
    if (!rings_) return 0;
    const Vec3 light = sunDirection();
    const double t = -dot(n, pole_) / dot(light, pole_);
    if (t <= 0) return 0;
    const double r = length(plus(n, times(light, t)));
    if (r < rings_->inner || r > rings_->outer) return 0;
    return 0.75 * ringTexel(r).a;
  }

  bool inGlobeShadow(const Vec3& p) const {
    const Vec3 light = sunDirection();
    const double along = dot(p, light);
    return along < 0 && length(plus(p, times(light, -along))) < 1;
  }

  QImage map_, ringMap_;
  GlobeView view_;
  Shading shading_;
  const RingSet* rings_;
  Vec3 pole_, facing_;
  double rollCos_ = 1, rollSin_ = 0;
};

// The average of a grid of samples over one pixel, centre and radius in pixels.
Rgba pixelAverage(const GlobeScene& scene, int px, int py, QPointF centre, double radius) {
  constexpr double kWeight = 1.0 / (kSamplesPerSide * kSamplesPerSide);
  Rgba sum;
  for (int sy = 0; sy < kSamplesPerSide; ++sy) {
    for (int sx = 0; sx < kSamplesPerSide; ++sx) {
      const double x = (px + (sx + 0.5) / kSamplesPerSide - centre.x()) / radius;
      const double y = (centre.y() - py - (sy + 0.5) / kSamplesPerSide) / radius;
      const Rgba c = scene.at(x, y);
      sum = {sum.r + c.r * kWeight, sum.g + c.g * kWeight, sum.b + c.b * kWeight,
             sum.a + c.a * kWeight};
    }
  }
  return sum;
}

int channel(double v) { return int(std::clamp(std::lround(v), 0L, 255L)); }

}  // namespace

Vec3 sunDirection() {
  const Vec3 d{-0.38, 0.36, 0.85};
  return times(d, 1 / length(d));
}

Shading sunlitShading() {
  return [](const Vec3& n) {
    const double d = dot(n, sunDirection());
    const double terminator = smoothstep(-0.10, 0.25, d);
    const double limb = 0.75 + 0.25 * n.z;
    return terminator * (0.25 + 0.85 * std::max(d, 0.0)) * limb;
  };
}

void paintGlobe(QImage& target, QPointF centre, double radius, const QImage& surfaceMap,
                const GlobeView& view, const Shading& shading, const RingSet* rings) {
  const GlobeScene scene(surfaceMap, view, shading, rings);
  const double reach = radius * (rings ? rings->outer : 1.0) + 2;
  const int x0 = std::max(0, int(centre.x() - reach)),
            x1 = std::min(target.width(), int(centre.x() + reach) + 1);
  const int y0 = std::max(0, int(centre.y() - reach)),
            y1 = std::min(target.height(), int(centre.y() + reach) + 1);
  for (int py = y0; py < y1; ++py) {
    for (int px = x0; px < x1; ++px) {
      const QRgb back = target.pixel(px, py);
      const Rgba shown = over(pixelAverage(scene, px, py, centre, radius),
                              {double(qRed(back)), double(qGreen(back)), double(qBlue(back)), 1});
      target.setPixel(px, py, qRgb(channel(shown.r), channel(shown.g), channel(shown.b)));
    }
  }
}
