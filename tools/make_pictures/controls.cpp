#include "pictures.h"

#include <QLinearGradient>
#include <QPainter>

#include <stdexcept>

namespace {

constexpr int kButtonW = 64, kButtonH = 25, kMarkSize = 12;

QImage buttonBody(QColor top, QColor bottom, int scale) {
  QImage picture(kButtonW * scale, kButtonH * scale, QImage::Format_RGB32);
  QPainter painter(&picture);
  QLinearGradient gradient(0, 0, 0, picture.height() - 1);
  gradient.setColorAt(0, top);
  gradient.setColorAt(1, bottom);
  painter.fillRect(picture.rect(), gradient);
  painter.end();
  return picture;
}

// A ring one picture pixel wide (`scale` pixels of this picture) `inset` picture
// pixels in from the edge; the upper and left sides take the first colour, the
// lower and right sides the second, as light from the upper left would.
void ring(QImage& picture, int inset, int scale, QColor upperLeft, QColor lowerRight) {
  const int near = inset * scale;
  const int farX = picture.width() - near - scale, farY = picture.height() - near - scale;
  const int spanX = farX - near + scale, spanY = farY - near + scale;
  QPainter painter(&picture);
  painter.fillRect(near, near, spanX, scale, upperLeft);
  painter.fillRect(near, farY, spanX, scale, lowerRight);
  // The sides are drawn last: the top right and bottom left corners are theirs.
  painter.fillRect(near, near, scale, spanY, upperLeft);
  painter.fillRect(farX, near, scale, spanY, lowerRight);
}

// The outline with its corners rounded off; outside the corners is the dark dialog
// backdrop. In the corner's square of two picture pixels, what lies before the
// first diagonal is cut off and what lies up to the second is outline: one
// stair step at scale 1, a finer diagonal above it.
void outline(QImage& picture, int scale, QColor colour) {
  ring(picture, 0, scale, colour, colour);
  const int r = picture.width() - 1, b = picture.height() - 1;
  for (int dy = 0; dy < 2 * scale; ++dy) {
    for (int dx = 0; dx < 2 * scale; ++dx) {
      if (dx + dy > 2 * scale) continue;
      const QColor c = dx + dy < scale ? QColor(Qt::black) : colour;
      for (const QPoint p :
           {QPoint(dx, dy), QPoint(r - dx, dy), QPoint(dx, b - dy), QPoint(r - dx, b - dy)}) {
        picture.setPixelColor(p, c);
      }
    }
  }
}

void bevel(QImage& picture, int scale, QColor light, QColor dark) {
  ring(picture, 1, scale, light, dark);
  ring(picture, 2, scale, light.lighter(104), dark.lighter(112));
}

void hoverGlow(QImage& picture, int scale) {
  ring(picture, 1, scale, QColor(255, 196, 96), QColor(240, 160, 60));
  ring(picture, 2, scale, QColor(255, 222, 160), QColor(250, 200, 130));
}

void focusLine(QImage& picture, int scale) {
  ring(picture, 3, scale, QColor(20, 36, 128), QColor(20, 36, 128));
}

const QColor kWhite(255, 255, 255), kTint(0xC6, 0xC5, 0xD7);

QImage normalButton(int scale) {
  QImage picture = buttonBody(kWhite, kTint, scale);
  bevel(picture, scale, kWhite, QColor(140, 140, 156));
  outline(picture, scale, QColor(96, 96, 108));
  return picture;
}

QImage highlightButton(int scale) {
  QImage picture = buttonBody(kWhite, kTint, scale);
  hoverGlow(picture, scale);
  outline(picture, scale, QColor(196, 110, 24));
  return picture;
}

QImage pressedButton(int scale) {
  QImage picture = buttonBody(QColor(168, 167, 184), QColor(214, 214, 224), scale);
  bevel(picture, scale, QColor(104, 104, 120), QColor(236, 236, 242));
  outline(picture, scale, QColor(64, 64, 76));
  return picture;
}

QImage disabledButton(int scale) {
  QImage picture = buttonBody(QColor(226, 226, 226), QColor(226, 226, 226), scale);
  outline(picture, scale, QColor(172, 172, 172));
  return picture;
}

}  // namespace

QImage optionMark(bool chosen, int scale) {
  if (scale < 1) throw std::out_of_range("picture scale");
  QImage mark(kMarkSize * scale, kMarkSize * scale, QImage::Format_RGB32);
  mark.fill(chosen ? QColor(36, 96, 224) : QColor(246, 246, 246));
  const QColor edge = chosen ? QColor(12, 44, 140) : QColor(64, 64, 72);
  ring(mark, 0, scale, edge, edge);
  return mark;
}

QImage buttonPicture(ButtonLook look, int scale) {
  if (scale < 1) throw std::out_of_range("picture scale");
  QImage picture;
  switch (look) {
    case ButtonLook::Normal: return normalButton(scale);
    case ButtonLook::HighLight: return highlightButton(scale);
    case ButtonLook::Pressed: return pressedButton(scale);
    case ButtonLook::Disable: return disabledButton(scale);
    case ButtonLook::Selected: picture = normalButton(scale); break;
    case ButtonLook::HighLightSelect: picture = highlightButton(scale); break;
  }
  focusLine(picture, scale);
  return picture;
}
