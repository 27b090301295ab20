// The settings dialog on the screen: where its controls are, found and
// clicked as a person would.
#pragma once

#include <QImage>
#include <QRect>
#include <optional>
#include <string>

#include "tests/support/process.h"
#include "tests/support/virtual_display.h"

namespace e2e {

inline constexpr char kDialogTitle[] = "^Orvellaの設定$";

// A control's place in twips inside the backdrop, whose inside begins 10
// pixels into the client area (120 twips, and its 2-pixel border).
constexpr QRect InBackdrop(int left, int top, int width, int height) {
  return {10 + left / 15, 10 + top / 15, width / 15, height / 15};
}
inline constexpr QRect kDataOff = InBackdrop(5880, 780, 330, 195);  // "なし" of the data choice
inline constexpr QRect kMusicNone = InBackdrop(660, 1140, 330, 195);
inline constexpr QRect kSaveButton = InBackdrop(6660, 2580, 1215, 375);
inline constexpr QRect kCancelButton = InBackdrop(6660, 3000, 1215, 375);
// The option marks: the data's off and on, the music's none, CD and file.
inline constexpr QRect kDataMarks[] = {InBackdrop(5640, 780, 180, 180),
                                       InBackdrop(6480, 780, 180, 180)};
inline constexpr QRect kMusicMarks[] = {InBackdrop(420, 1140, 180, 180),
                                        InBackdrop(420, 840, 180, 180),
                                        InBackdrop(420, 1440, 180, 180)};

// The id of the first visible window whose title matches, once there is
// one; nothing when none came in time or `owner` ended first.
std::optional<std::string> WaitForVisibleWindow(const VirtualDisplay& display, const char* title,
                                                Process& owner);
// The same for a window other than `except`: the dialog's message box, which
// bears the dialog's title.
std::optional<std::string> WaitForAnotherVisibleWindow(const VirtualDisplay& display,
                                                       const char* title,
                                                       const std::string& except, Process& owner);
// The window's inside, in screen pixels.
QRect WindowPlace(const VirtualDisplay& display, const std::string& window);
// Button 1 clicked in the middle of the place.
bool ClickAt(const VirtualDisplay& display, const QRect& place);
// Whether the mark at this place of the screen is the chosen one.
bool ShowsChosenMark(const QImage& shot, const QRect& mark);

}  // namespace e2e
