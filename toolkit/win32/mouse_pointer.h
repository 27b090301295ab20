// The application-wide mouse pointer (the hourglass while the program is
// busy): over every window of the program it wins over each window's own.
#pragma once

#include "toolkit/dialog.h"
#include "toolkit/win32/win32_api.h"

namespace tk::win32 {

void SetApplicationPointer(MousePointer pointer);

// For a window's WM_SETCURSOR: shows the application's pointer and gives true
// when it is not the default one, which leaves the window its own.
bool ShowApplicationPointer();

}  // namespace tk::win32
