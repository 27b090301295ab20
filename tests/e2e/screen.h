// What the end-to-end tests look for in a screenshot of the saver at 1024 by
// 768: the dark grey form, the black disc 728 across at (148, 20) with its
// stars, the yellow name caption and the white ticker at the top.
#pragma once

#include <QColor>
#include <QImage>
#include <QRect>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

struct Point {
  int x;
  int y;
};

inline constexpr Point kDiscCentre{512, 384};
inline const QColor kBackground(15, 15, 15);

// The name caption's line, at the top left; the ticker's, across the top.
inline constexpr QRect kNameBand(0, 16, 400, 16);
inline constexpr QRect kTickerBand(0, 0, 1024, 15);

bool Yellow(QColor c);
bool White(QColor c);

std::string Describe(const QImage& shot, Point p);
bool IsBackground(const QImage& shot, Point p);
// Stars are single grey pixels on the black, so a point counts as black when
// most of the 3 by 3 pixels around it are.
bool MostlyBlack(const QImage& shot, Point p);
// Eight points on the circle of this radius around the disc's centre.
std::vector<Point> Ring(double radius);

// Whether the saver's first frames show in the place: the form's grey in its
// corner and the disc's black at its centre, as before the first planet
// comes in (after 100 frames of stars, some five seconds).
bool FirstFramesIn(const QImage& shot, const QRect& place);

// Whether a child has drawn over its host's white: at the centre and in the
// corners of what the screen shows of its place.
bool NotTheHostsWhite(const QImage& shot, const QRect& place);

// How many pixels of the rectangle are of the kind.
int Count(const QImage& shot, const QRect& rect, bool (*kind)(QColor));
// The leftmost column of the rectangle with a pixel of the kind.
std::optional<int> LeftmostColumn(const QImage& shot, const QRect& rect, bool (*kind)(QColor));
// Pixels inside the disc that differ between two screenshots.
int ChangedInsideTheDisc(const QImage& before, const QImage& after);

}  // namespace e2e
