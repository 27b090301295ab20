// What the end-to-end tests ask of the X server themselves, where xdotool has
// no command for it: a window manager's close, a look at the cursor, and a
// look at the screen far quicker than a screenshot, for a test that times
// when something shows.
#pragma once

#include <QImage>
#include <QRect>
#include <chrono>
#include <functional>
#include <optional>
#include <string>

#include "tests/support/virtual_display.h"

namespace e2e {

// Sends the window a WM_DELETE_WINDOW client message, as a window manager's
// close button does. False when the display could not be opened.
bool SendWmDeleteWindow(const VirtualDisplay& display, const std::string& window_id);

// The root window's id in decimal, as a host hands one over on the command
// line; empty when the display could not be opened.
std::string RootWindowId(const VirtualDisplay& display);

// How many windows lie in the window, their children included; nothing when
// it could not be asked.
std::optional<int> WindowsInside(const VirtualDisplay& display, const std::string& window_id);

// Whether the cursor the pointer shows now has a pixel that is not fully
// transparent (XFixes); nothing when it could not be asked.
std::optional<bool> CursorVisible(const VirtualDisplay& display);

// Looks at the pixels of a 24-bit screen in the area, which lies on it,
// straight from the server every few milliseconds, until `shows` finds in
// them what it waits for: the time it was found, or nothing when the
// deadline came first.
std::optional<std::chrono::steady_clock::time_point> WaitUntilScreenShows(
    const VirtualDisplay& display, const QRect& area,
    const std::function<bool(const QImage&)>& shows,
    std::chrono::steady_clock::time_point deadline);

}  // namespace e2e
