#include "screen.h"

#include <cmath>
#include <numbers>

namespace e2e {
namespace {

// Well inside the disc's edge, 363.5 from its centre.
constexpr int kInnerRadius = 355;

}  // namespace

bool Yellow(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() < 80; }
bool White(QColor c) { return c.red() > 200 && c.green() > 200 && c.blue() > 200; }

std::string Describe(const QImage& shot, Point p) {
  const QColor c = shot.pixelColor(p.x, p.y);
  return "(" + std::to_string(p.x) + "," + std::to_string(p.y) + ") is RGB(" +
         std::to_string(c.red()) + "," + std::to_string(c.green()) + "," +
         std::to_string(c.blue()) + ")";
}

bool IsBackground(const QImage& shot, Point p) { return shot.pixelColor(p.x, p.y) == kBackground; }

bool MostlyBlack(const QImage& shot, Point p) {
  int black = 0;
  for (int dy = -1; dy <= 1; ++dy) {
    for (int dx = -1; dx <= 1; ++dx) black += shot.pixelColor(p.x + dx, p.y + dy) == Qt::black;
  }
  return black >= 6;
}

bool FirstFramesIn(const QImage& shot, const QRect& place) {
  return shot.rect().contains(place) && IsBackground(shot, {place.x() + 2, place.y() + 2}) &&
         MostlyBlack(shot, {place.center().x(), place.center().y()});
}

bool NotTheHostsWhite(const QImage& shot, const QRect& place) {
  const QRect seen = place & shot.rect();
  for (const QPoint p :
       {seen.center(), seen.topLeft() + QPoint(2, 2), seen.bottomRight() - QPoint(2, 2)}) {
    if (White(shot.pixelColor(p))) return false;
  }
  return true;
}

std::vector<Point> Ring(double radius) {
  std::vector<Point> points;
  for (int k = 0; k < 8; ++k) {
    const double angle = k * std::numbers::pi / 4;
    points.push_back({static_cast<int>(std::lround(kDiscCentre.x + radius * std::cos(angle))),
                      static_cast<int>(std::lround(kDiscCentre.y + radius * std::sin(angle)))});
  }
  return points;
}

int Count(const QImage& shot, const QRect& rect, bool (*kind)(QColor)) {
  int n = 0;
  for (int y = rect.top(); y <= rect.bottom(); ++y) {
    for (int x = rect.left(); x <= rect.right(); ++x) n += kind(shot.pixelColor(x, y));
  }
  return n;
}

std::optional<int> LeftmostColumn(const QImage& shot, const QRect& rect, bool (*kind)(QColor)) {
  for (int x = rect.left(); x <= rect.right(); ++x) {
    for (int y = rect.top(); y <= rect.bottom(); ++y) {
      if (kind(shot.pixelColor(x, y))) return x;
    }
  }
  return std::nullopt;
}

int ChangedInsideTheDisc(const QImage& before, const QImage& after) {
  int changed = 0;
  for (int dy = -kInnerRadius; dy <= kInnerRadius; ++dy) {
    for (int dx = -kInnerRadius; dx <= kInnerRadius; ++dx) {
      if (dx * dx + dy * dy > kInnerRadius * kInnerRadius) continue;
      const Point p{kDiscCentre.x + dx, kDiscCentre.y + dy};
      changed += before.pixel(p.x, p.y) != after.pixel(p.x, p.y);
    }
  }
  return changed;
}

}  // namespace e2e
