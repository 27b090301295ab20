// The sanitizer build's leak check. The program ends with _Exit, which skips
// the check LeakSanitizer makes at exit, so it is made here; elsewhere this
// does nothing.
#pragma once

namespace tk::qt {

// Reports a leak, and ends the program with the report, as at exit.
void CheckForLeaks();

}  // namespace tk::qt
