/*
 * Runs import against the display and loads the picture it leaves, once or again and again until a
 * predicate accepts it.
 */
#include "tests/support/screenshot.h"

#include <filesystem>

#include "tests/support/wait.h"

namespace e2e {
namespace {

constexpr milliseconds kToolTimeout{5000};

}  // namespace

std::optional<QImage> ScreenshotToFile(const VirtualDisplay& display, const std::string& file) {
  // A picture left by an earlier call must not pass for this one's.
  std::filesystem::remove(file);
  if (RunTool({kImport, "-window", "root", file}, display.Env(), kToolTimeout).exit_code != 0) {
    return std::nullopt;
  }
  QImage shot(QString::fromStdString(file));
  if (shot.isNull()) return std::nullopt;
  return shot.convertToFormat(QImage::Format_RGB32);
}

std::optional<QImage> WaitForScreenshot(const VirtualDisplay& display, const std::string& file,
                                        milliseconds timeout,
                                        const std::function<bool(const QImage&)>& shows) {
  std::optional<QImage> shot;
  // A try may itself take up to kToolTimeout, so the wait can outlast its timeout.
  WaitUntil(
      timeout,
      [&] {
        shot = ScreenshotToFile(display, file);
        return shot && shows(*shot);
      },
      milliseconds(100));
  return shot;
}

}  // namespace e2e
