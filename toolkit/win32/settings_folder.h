// Where the settings file lives on Windows. A file beside the program wins,
// so that a portable copy keeps its settings; without one the settings are
// the user's own, in the roaming application data folder. Beside an
// installed saver (System32) a standard user may write nothing, and a 64-bit
// program is given no private copy of such a file.
#pragma once

#include "toolkit/types.h"

namespace tk::win32 {

// The program's folder when it holds Orvella.ini, else
// %APPDATA%\Orvella, which the first Save makes; the program's folder when
// the user's cannot be known.
Text SettingsFolder(const Text& app_folder);

}  // namespace tk::win32
