#include "dialog_window.h"

#include <chrono>
#include <sstream>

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
                                                       const char* title,
                                                       const std::string& except, Process& owner) {
  const auto deadline = std::chrono::steady_clock::now() + kWindowAppears;
  while (std::chrono::steady_clock::now() < deadline) {
    std::istringstream found(
        RunTool({"xdotool", "search", "--onlyvisible", "--name", title}, display.Env(),
                kToolTimeout)
            .output);
    for (std::string id; std::getline(found, id);) {
      if (!id.empty() && id != except) return id;
    }
    if (!owner.Running()) return std::nullopt;
    SleepFor(milliseconds(100));
  }
  return std::nullopt;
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
  const bool clicked =
      Xdotool(display, {"mousemove", std::to_string(c.x()), std::to_string(c.y())}) &&
      Xdotool(display, {"click", "1"});
  SleepFor(milliseconds(200));
  return clicked;
}

bool ShowsChosenMark(const QImage& shot, const QRect& mark) {
  const QImage chosen = QImage(QStringLiteral(ORVELLA_ASSETS "/mark_chosen.png"))
                            .convertToFormat(QImage::Format_RGB32);
  const QPoint middle(mark.width() / 2, mark.height() / 2);
  return !chosen.isNull() && shot.pixelColor(mark.topLeft() + middle) == chosen.pixelColor(middle);
}

}  // namespace e2e
