#pragma once

#include <QImage>
#include <QString>

#include <vector>

// The packaged planetarium data the photographs are rendered from.
class SourceFiles {
 public:
  explicit SourceFiles(QString root) : root_(std::move(root)) {}
  // Throws when the file is missing or unreadable: a silently black picture would ship.
  QImage load(const QString& relativePath) const;

 private:
  QString root_;
};

// Planet number 1 (Mercury) to 8 (Pluto), in the tour's order. The saver's and the
// settings dialog's pictures are rendered at a whole-number scale as well, `scale`
// times as wide and high, for screens with more device pixels than layout pixels:
// the same view, only finer.
QImage planetPicture(const SourceFiles& sources, int number, int scale = 1);
QImage spacePicture(const SourceFiles& sources, int scale = 1);
QImage previewPicture(const SourceFiles& sources);
// The planets are drawn from the given pictures, best of the same scale.
QImage dialogBackdrop(const SourceFiles& sources, const std::vector<QImage>& planets,
                      int scale = 1);

QImage optionMark(bool chosen, int scale = 1);

enum class ButtonLook { Normal, HighLight, Pressed, Disable, Selected, HighLightSelect };
QImage buttonPicture(ButtonLook look, int scale = 1);
