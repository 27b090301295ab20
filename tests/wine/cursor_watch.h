// What Windows says of the cursor, in two ways that together cover a saver's
// whole run.
//
// While the saver runs, GetCursorInfo (the cursor_state helper) tells whether
// the cursor shows. The flag follows the display count of the foreground
// window's thread, so it speaks of the saver only while the saver is in front.
//
// After the saver's end it tells nothing: Wine takes back whatever a thread
// did to the display count when the thread goes, so the cursor shows again
// whether or not the saver's clean-up showed it. What a saver did is in Wine's
// trace of its ShowCursor calls, each with the count it left, which a saver
// started with kTraceCursor writes into its log.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/process.h"

namespace wine {

struct CursorState {
  bool showing = false;
  bool saver_in_front = false;
};

// Nothing when the helper could not say.
std::optional<CursorState> CursorNow();

// The environment of a saver whose log is to hold Wine's trace of the cursor.
inline const e2e::EnvOverrides kTraceCursor = {"WINEDEBUG=-all,trace+cursor"};

// The saver's ShowCursor calls in its log, in order, as "hide -> -1" or
// "show -> 0": the call and the display count it left.
std::vector<std::string> ShowCursorCalls(const std::string& log_path);

}  // namespace wine
