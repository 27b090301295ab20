// Renders the saver's pictures from the planetarium data Debian packages as stellarium-data.
// Usage: make_pictures <stellarium data folder> <output folder>

#include "pictures.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>
#include <exception>
#include <stdexcept>

namespace {

// Every picture is stored as plain 24-bit colour: the buttons' pictures must be, and
// none of the others needs transparency.
void save(const QImage& picture, const QDir& out, const QString& name) {
  const QString path = out.filePath(name);
  const int quality = name.endsWith(".jpg") ? 92 : -1;  // for PNG it would mean less compression
  if (!picture.convertToFormat(QImage::Format_RGB888).save(path, nullptr, quality)) {
    throw std::runtime_error("cannot write " + path.toStdString());
  }
  std::printf("%s %dx%d\n", qPrintable(path), picture.width(), picture.height());
}

// The settings dialog's pictures at one scale; `planets` are the planets' at that scale.
void makeDialogPictures(const SourceFiles& sources, const std::vector<QImage>& planets, int scale,
                        const QDir& out) {
  const QString ending = scale == 1 ? QString(".png") : QString("@%1x.png").arg(scale);
  save(dialogBackdrop(sources, planets, scale), out, "dialog_backdrop" + ending);
  save(optionMark(false, scale), out, "mark_blank" + ending);
  save(optionMark(true, scale), out, "mark_chosen" + ending);
  const std::pair<ButtonLook, const char*> buttons[] = {
      {ButtonLook::Normal, "button_normal"},
      {ButtonLook::HighLight, "button_highlight"},
      {ButtonLook::Pressed, "button_pressed"},
      {ButtonLook::Disable, "button_disable"},
      {ButtonLook::HighLightSelect, "button_highlightselect"},
      {ButtonLook::Selected, "button_selected"},
  };
  for (const auto& [look, name] : buttons) save(buttonPicture(look, scale), out, name + ending);
}

void makeAll(const SourceFiles& sources, const QDir& out) {
  std::vector<QImage> planets;
  for (int number = 1; number <= 8; ++number) {
    planets.push_back(planetPicture(sources, number));
    save(planets.back(), out, QString("planet%1.png").arg(number));
  }
  save(spacePicture(sources), out, "space.png");
  // The pictures for screens of twice as many device pixels (Qt's @2x names).
  std::vector<QImage> largePlanets;
  for (int number = 1; number <= 8; ++number) {
    largePlanets.push_back(planetPicture(sources, number, 2));
    save(largePlanets.back(), out, QString("planet%1@2x.png").arg(number));
  }
  save(spacePicture(sources, 2), out, "space@2x.png");
  save(previewPicture(sources), out, "preview.jpg");
  makeDialogPictures(sources, planets, 1, out);
  makeDialogPictures(sources, largePlanets, 2, out);
}

}  // namespace

int main(int argc, char** argv) {
  QCoreApplication app(argc, argv);  // lets QImage find its JPEG plug-in
  if (argc != 3) {
    std::fprintf(stderr, "usage: %s <stellarium data folder> <output folder>\n", argv[0]);
    return 2;
  }
  try {
    makeAll(SourceFiles(QString::fromLocal8Bit(argv[1])), QDir(QString::fromLocal8Bit(argv[2])));
  } catch (const std::exception& e) {
    std::fprintf(stderr, "make_pictures: %s\n", e.what());
    return 1;
  }
  return 0;
}
