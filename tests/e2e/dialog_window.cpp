#include "dialog_window.h"

#include <algorithm>
#include <sstream>
#include <vector>

#include "program.h"

namespace e2e {
namespace {

constexpr milliseconds kToolTimeout{5000};

}  // namespace

std::optional<std::string> WaitForVisibleWindow(const VirtualDisplay& display, const char* title,
                                                Process& owner) {
  return WaitForAnotherVisibleWindow(display, title, "", owner);
}

std::optional<std::string> WaitForAnotherVisibleWindow(const VirtualDisplay& display,
                                                       const char* title, const std::string& except,
                                                       Process& owner) {
  std::optional<std::string> other;
  WaitUntil(
      kWindowAppears,
      [&] {
        for (const std::string& id : VisibleWindows(display, title)) {
          if (id != except) other = id;
        }
        return other || !owner.Running();
      },
      milliseconds(100));
  return other;
}

bool WaitForFocus(const VirtualDisplay& display, const std::string& window) {
  return WaitUntil(
      kWindowAppears,
      [&] {
        return RunTool({"xdotool", "getwindowfocus"}, display.Env(), kToolTimeout).output ==
               window + "\n";
      },
      milliseconds(50));
}

bool WaitUntilGone(const VirtualDisplay& display, const char* title, const std::string& window) {
  return WaitUntil(
      kWindowAppears,
      [&] {
        const std::vector<std::string> shown = VisibleWindows(display, title);
        return std::find(shown.begin(), shown.end(), window) == shown.end();
      },
      milliseconds(50));
}

std::optional<QImage> WaitUntilStill(const VirtualDisplay& display, const std::string& window,
                                     const std::string& name) {
  const QRect place = WindowPlace(display, window);
  QImage before;
  const std::optional<QImage> shot =
      WaitForScreenshot(display, OutputPath(name + ".png"), kWindowAppears, [&](const QImage& s) {
        const QImage now = s.copy(place);
        const bool still = now == before;
        before = now;
        return still;
      });
  if (!shot || shot->copy(place) != before) return std::nullopt;
  return shot;
}

std::optional<QImage> WaitUntilDialogDrawn(const VirtualDisplay& display, const QRect& client,
                                           const std::string& name) {
  const auto drawn = [&](const QImage& shot) {
    const QColor middle = shot.pixelColor(client.left() + 3, client.center().y());
    const QColor sun = shot.pixelColor(client.left() + 20, client.top() + 150);
    return middle.red() > 200 && sun.red() > 200;
  };
  const std::optional<QImage> shot =
      WaitForScreenshot(display, OutputPath(name + ".png"), kWindowAppears, drawn);
  if (!shot || !drawn(*shot)) return std::nullopt;
  return shot;
}

std::optional<QImage> WaitForMessageBox(const VirtualDisplay& display, const std::string& box,
                                        const std::string& name) {
  if (!WaitForFocus(display, box)) return std::nullopt;
  return WaitUntilStill(display, box, name);
}

QRect WindowPlace(const VirtualDisplay& display, const std::string& window) {
  std::istringstream shell(
      RunTool({"xdotool", "getwindowgeometry", "--shell", window}, display.Env(), kToolTimeout)
          .output);
  int x = 0, y = 0, width = 0, height = 0;
  for (std::string line; std::getline(shell, line);) {
    const auto eq = line.find('=');
    if (eq == std::string::npos) continue;
    const std::string key = line.substr(0, eq);
    const int value = std::stoi(line.substr(eq + 1));
    if (key == "X") x = value;
    if (key == "Y") y = value;
    if (key == "WIDTH") width = value;
    if (key == "HEIGHT") height = value;
  }
  return {x, y, width, height};
}

bool ClickAt(const VirtualDisplay& display, const QRect& place) {
  const QPoint c = place.center();
  return Xdotool(display, {"mousemove", std::to_string(c.x()), std::to_string(c.y())}) &&
         Xdotool(display, {"click", "1"});
}

bool ShowsChosenMark(const QImage& shot, const QRect& mark) {
  const QImage chosen = QImage(QStringLiteral(ORVELLA_ASSETS "/mark_chosen.png"))
                            .convertToFormat(QImage::Format_RGB32);
  const QPoint middle(mark.width() / 2, mark.height() / 2);
  return !chosen.isNull() && shot.pixelColor(mark.topLeft() + middle) == chosen.pixelColor(middle);
}

}  // namespace e2e
