#include "globe.h"
#include "pictures.h"

#include <QPainter>

#include <algorithm>
#include <cmath>
#include <random>
#include <stdexcept>

namespace {

// Pulls the sky's noise floor down to true black and stretches the rest back to full range.
void clampSkyToBlack(QImage& image, int floor) {
  const auto lift = [floor](int v) { return std::max(0, v - floor) * 255 / (255 - floor); };
  for (int y = 0; y < image.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(image.scanLine(y));
    for (int x = 0; x < image.width(); ++x) {
      row[x] = qRgb(lift(qRed(row[x])), lift(qGreen(row[x])), lift(qBlue(row[x])));
    }
  }
}

void scatterStars(QImage& sky, QPointF keepClear, double clearRadius, int count) {
  std::mt19937 random(1994);  // fixed, so every run makes the same sky
  std::uniform_int_distribution<int> across(1, sky.width() - 2), down(1, sky.height() - 2);
  std::uniform_int_distribution<int> brightness(70, 255);
  for (int placed = 0; placed < count;) {
    const QPoint p(across(random), down(random));
    if (std::hypot(p.x() - keepClear.x(), p.y() - keepClear.y()) < clearRadius) continue;
    const int v = brightness(random);
    sky.setPixel(p, qRgb(v, v, std::min(255, v + 20)));
    ++placed;
  }
}

// Sunlight makes the map's pale yellow look orange-yellow, as the Sun does in pictures.
QImage tinted(const QImage& map, double r, double g, double b) {
  QImage out = map.convertToFormat(QImage::Format_RGB32);
  for (int y = 0; y < out.height(); ++y) {
    auto* row = reinterpret_cast<QRgb*>(out.scanLine(y));
    for (int x = 0; x < out.width(); ++x) {
      row[x] = qRgb(int(qRed(row[x]) * r), int(qGreen(row[x]) * g), int(qBlue(row[x]) * b));
    }
  }
  return out;
}

// A glowing body: no terminator, only a mild darkening towards its edge, where it
// meets the glow at about the glow's own brightness.
Shading sunShading() {
  return [](const Vec3& n) { return 0.8 + 0.25 * std::sqrt(n.z); };
}

// A bright narrow glow and a faint wide one, both fading with the distance from the limb;
// `scale` is the picture's pixels to one pixel of the glow's size.
void paintGlow(QImage& picture, QPointF centre, double radius, int scale) {
  for (int y = 0; y < picture.height(); ++y) {
    for (int x = 0; x < picture.width(); ++x) {
      const double d =
          std::max(0.0, std::hypot(x + 0.5 - centre.x(), y + 0.5 - centre.y()) - radius);
      const double k = 0.55 * std::exp(-d / (10 * scale)) + 0.25 * std::exp(-d / (45 * scale));
      const QRgb back = picture.pixel(x, y);
      const auto add = [k](int channel, double full) {
        return std::min(255, channel + int(full * k));
      };
      picture.setPixel(x, y,
                       qRgb(add(qRed(back), 255), add(qGreen(back), 160), add(qBlue(back), 60)));
    }
  }
}

void paintSunEdge(QImage& picture, const SourceFiles& sources, int scale) {
  const QPointF centre(-170 * scale, picture.height() / 2.0);
  const double radius = 270 * scale;
  paintGlow(picture, centre, radius, scale);
  // This side of the map shows no sunspots near the visible limb.
  paintGlobe(picture, centre, radius, tinted(sources.load("textures/sun.png"), 1.0, 0.76, 0.36),
             GlobeView{0.33, 0, 0}, sunShading());
}

}  // namespace

QImage spacePicture(const SourceFiles& sources, int scale) {
  if (scale < 1) throw std::out_of_range("picture scale");
  // M74's disc spans the crop's height; the crop has the backdrop's own aspect.
  const QImage galaxy =
      sources.load("nebulae/default/m74.png").convertToFormat(QImage::Format_RGB32);
  QImage picture =
      galaxy.copy(QRect(35, 117, 420, 290))
          .scaled(320 * scale, 221 * scale, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
  clampSkyToBlack(picture, 12);
  return picture;
}

QImage previewPicture(const SourceFiles& sources) {
  QImage picture(152, 112, QImage::Format_RGB32);
  picture.fill(Qt::black);
  const QPointF centre(76, 56);
  const double radius = 41;
  scatterStars(picture, centre, radius + 3, 24);
  paintGlobe(picture, centre, radius, sources.load("textures/earth-clouds.png"),
             GlobeView{0.55, 18, 0}, sunlitShading());
  return picture;
}

QImage dialogBackdrop(const SourceFiles& sources, const std::vector<QImage>& planets, int scale) {
  if (scale < 1) throw std::out_of_range("picture scale");
  QImage picture(541 * scale, 240 * scale, QImage::Format_RGB32);
  picture.fill(Qt::black);
  paintSunEdge(picture, sources, scale);
  QPainter painter(&picture);
  painter.setRenderHint(QPainter::SmoothPixmapTransform);
  // Lighten keeps the pictures' black margins from covering the Sun's glow.
  painter.setCompositionMode(QPainter::CompositionMode_Lighten);
  const int size = 46 * scale, step = 48 * scale, left = 150 * scale,
            top = (picture.height() - size) / 2;
  for (std::size_t i = 0; i < planets.size(); ++i) {
    painter.drawImage(QRect(left + int(i) * step, top, size, size), planets[i]);
  }
  return picture;
}
