// Screenshots of a virtual display, taken with ImageMagick's import and read
// with QImage.
#pragma once

#include <QImage>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/virtual_display.h"

namespace e2e {

// ImageMagick's own, never whatever "import" PATH finds first.
inline constexpr char kImport[] = "/usr/bin/import";

// The whole screen, kept as the PNG `file`; nothing when it could not be
// taken.
std::optional<QImage> ScreenshotToFile(const VirtualDisplay& display, const std::string& file);

// Takes screenshots into `file` until one shows what `shows` looks for, and
// returns that one; the last taken, or nothing, when the time ran out.
std::optional<QImage> WaitForScreenshot(const VirtualDisplay& display, const std::string& file,
                                        milliseconds timeout,
                                        const std::function<bool(const QImage&)>& shows);

}  // namespace e2e
