// The command-line tail as the saver reads it: the arguments after the
// program's own path, rebuilt as the command line Windows would have given
// the program for them.
#pragma once

#include "toolkit/types.h"

namespace tk::qt {

// Decodes each argument from the locale's encoding (UTF-8); bytes that are not
// valid UTF-8 become replacement characters instead of failing. The arguments
// are joined by one blank; one that is empty or holds a blank or a tab goes in
// double quotes, and quotes and the backslashes before them are escaped as
// Windows' own reading of a command line (CommandLineToArgvW) undoes it, so
// that "" and "a b" stay what they were, as Wine's do.
Text CommandTail(int argc, const char* const* argv);

}  // namespace tk::qt
