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
                                                       const char* title, const std::string& except,
                                                       Process& owner);
// Until the window has the keyboard focus; false when it did not come.
bool WaitForFocus(const VirtualDisplay& display, const std::string& window);
// Until no visible window titled `title` is this one; false when it stayed.
bool WaitUntilGone(const VirtualDisplay& display, const char* title, const std::string& window);
// Screenshots until two in a row show the window's place alike: drawn, and
// done with what it had to draw (a chooser its folder's list). The last
// shot, or nothing when it did not settle in time.
std::optional<QImage> WaitUntilStill(const VirtualDisplay& display, const std::string& window,
                                     const std::string& name);
// Screenshots until the dialog whose inside is `client` is drawn: the zoom
// plays before its window shows, the gradient frame and the backdrop come
// at the show. The shot, or nothing when they did not come in time.
std::optional<QImage> WaitUntilDialogDrawn(const VirtualDisplay& display, const QRect& client,
                                           const std::string& name);
// Until the message box has the keys and is drawn; its screenshot, or
// nothing when it did not come to that.
std::optional<QImage> WaitForMessageBox(const VirtualDisplay& display, const std::string& box,
                                        const std::string& name);
// The window's inside, in screen pixels.
QRect WindowPlace(const VirtualDisplay& display, const std::string& window);
// Button 1 clicked in the middle of the place. The program takes the events
// in the order sent, so the next click or key needs no wait.
bool ClickAt(const VirtualDisplay& display, const QRect& place);
// Whether the mark at this place of the screen is the chosen one.
bool ShowsChosenMark(const QImage& shot, const QRect& mark);

}  // namespace e2e
