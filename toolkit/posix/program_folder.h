// The folder of the running program's file, where its settings file lives.
// It is taken as the file system names it and decoded with the code page's
// path rules, so that the profile, encoding the folder again, reaches the very
// same folder whatever bytes its name holds.
#pragma once

#include <string_view>

#include "toolkit/posix/code_page.h"
#include "toolkit/types.h"

namespace tk::posix {

// Empty when the folder cannot be known.
Text ProgramFolder(const CodePage& code_page);
// The folder part of an absolute path to a program file: "/opt/o/orvella"
// gives "/opt/o", "/orvella" gives "/"; empty for a path that is not absolute.
Text FolderOfProgram(std::string_view program_path, const CodePage& code_page);

}  // namespace tk::posix
