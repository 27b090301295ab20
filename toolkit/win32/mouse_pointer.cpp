#include "toolkit/win32/mouse_pointer.h"

namespace tk::win32 {
namespace {

// One pointer for the whole program, as the toolkit it was made on has one
// screen object.
MousePointer current_pointer = MousePointer::kDefault;

}  // namespace

void SetApplicationPointer(MousePointer pointer) {
  current_pointer = pointer;
  // At once, not at the pointer's next move: the busy spell may end before.
  if (!ShowApplicationPointer()) SetCursor(LoadCursorW(nullptr, IDC_ARROW));
}

bool ShowApplicationPointer() {
  if (current_pointer != MousePointer::kHourglass) return false;
  SetCursor(LoadCursorW(nullptr, IDC_WAIT));
  return true;
}

}  // namespace tk::win32
