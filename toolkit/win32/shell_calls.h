// The two calls of the settings dialog that leave the program for the
// system's own dialogs and programs: the open-file chooser (GetOpenFileNameA)
// and the shell's "open" (ShellExecuteA), with their texts in the ANSI code
// page.
#pragma once

#include <cstdint>
#include <optional>

#include "toolkit/dialog.h"

namespace tk::win32 {

std::optional<Text> ChooseFile(const OpenFileRequest& request);

std::int64_t OpenWithShell(Hwnd owner, const Text& operation, const Text& file,
                           const Text& parameters, const Text& folder, int show);

}  // namespace tk::win32
