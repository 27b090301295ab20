// Where the settings file lives on Linux. A file beside the program wins, so
// a portable copy and the Windows layout keep their settings; without one the
// settings are the user's own, in the XDG configuration folder.
#pragma once

#include <string>

#include "toolkit/posix/code_page.h"
#include "toolkit/types.h"

namespace tk::posix {

// $XDG_CONFIG_HOME/orvella, or $HOME/.config/orvella; a value that is not an
// absolute path counts as unset. Empty when neither is known.
std::string UserSettingsFolder(const char* xdg_config_home, const char* home);

// The program's folder when it holds the settings file, the user's folder
// from the environment otherwise.
Text SettingsFolder(const Text& program_folder, const CodePage& code_page);

}  // namespace tk::posix
