// What the program does when it cannot reach an X display, decided before Qt
// starts: Qt would abort, even for the starts that end at once anyway.
#pragma once

#include <optional>

#include "toolkit/types.h"

namespace tk::qt {

// Nothing when the program can go on: the platform is not X11, or the display
// opens. Otherwise the exit status to end with: 0, quietly, for a start that
// would end at once (an unknown switch, or a preview, whose host window cannot
// exist without a display); 1 for the saver and the settings dialog, after
// one line on standard error saying why.
std::optional<int> ExitWithoutDisplay(const Text& tail);

}  // namespace tk::qt
