// How soon a key ends a saver while a star-flight frame waits out its pause,
// measured over several savers, each keyed at another point of a frame: a
// key that waited for the pause to end would take from nothing to the whole
// pause of 50 ms.
#pragma once

#include <functional>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/virtual_display.h"

namespace e2e {

// Starts the try-th saver; nullptr when it could not.
using SaverStart = std::function<Process*(int try_number)>;

// What counts as the end of a saver: its process's, or its window's, for a
// program whose process lives on after its end.
enum class Ending { kProcess, kWindow };

// The milliseconds from each key to the end of its saver, sorted, from the
// end of the xdotool that sent it, so a little after the key went. Empty
// when a saver did not start or did not end on its key.
std::vector<double> KeyToEndTimes(const VirtualDisplay& display, int tries, const SaverStart& start,
                                  Ending ending, milliseconds ends_on_input);

}  // namespace e2e
