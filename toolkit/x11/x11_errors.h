// Windows can go away while they are being looked at; the errors that brings
// must not reach Xlib's default handler, which ends the program. Xlib's own
// header is kept out of here, as its macros clash with Qt's names.
#pragma once

#include <functional>

typedef struct _XDisplay Display;

namespace tk::qt {

// Runs the requests, swallowing their X errors, and waits for the server to
// have answered them all.
void IgnoringXErrors(Display* display, const std::function<void()>& requests);
// The same, and whether the server answered them all without an error.
bool WithoutXErrors(Display* display, const std::function<void()>& requests);

}  // namespace tk::qt
