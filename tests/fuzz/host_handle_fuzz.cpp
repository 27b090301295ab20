// Any preview tail: the host's handle is read from the fourth character on,
// whatever comes before it or after the number, and the preview goes into
// the window it names, filling it, or the program ends.
#include <climits>

#include "music/mci_text.h"
#include "startup/host_handle.h"
#include "startup/preview.h"
#include "tests/fuzz/fuzz_text.h"
#include "toolkit/test/test_system.h"

namespace {

using orvella::HostWindowHandle;
using orvella::fuzz::Require;

// A small pane, and one too large for its size in twips to fit 16 bits.
const tk::Rect kHostRects[] = {{0, 0, 152, 112}, {-40, 7, 2460, 1607}};

// 0 names no window, and the test backend numbers the program's own windows
// from 100 up: a host cannot have those.
bool CanBeAHost(tk::Hwnd handle) { return handle < 0 || handle >= 1000; }

void CheckReading(const tk::Text& tail) {
  const tk::Hwnd handle = HostWindowHandle(tail);
  Require(handle >= INT32_MIN && handle <= INT32_MAX, "a handle is a 32-bit number");
  const tk::Text rest = tail.size() > 3 ? tail.substr(3) : tk::Text();
  Require(HostWindowHandle(u"/p " + rest) == handle, "the first three characters are not read");
  Require(HostWindowHandle(u"-P:  \t" + rest) == handle, "blanks before the number are skipped");
  Require(HostWindowHandle(tail + u"x") == handle, "what cannot continue the number ends it");
  if (handle != 0) {
    Require(HostWindowHandle(u"/p " + orvella::Decimal(handle)) == handle,
            "the handle's own digits read back as it");
  }
}

void CheckPreview(const tk::Text& tail, const tk::Rect& rect) {
  const tk::Hwnd handle = HostWindowHandle(tail);
  tk::test::TestSystem sys(
      {.command_tail = tail, .host_windows = {{.handle = handle, .rect = rect}}});
  try {
    orvella::ShowPreview(sys, tail);
  } catch (const tk::test::ProgramEnded&) {
    Require(false, "a preview into a live window is shown");
  }
  tk::test::TestForm* form = sys.LastForm();
  Require(form && form->Shown(), "the preview window is shown");
  Require(sys.Windows().ParentOf(form->WindowHandle()) == handle, "it is a child of the host");
  Require(form->Images().size() == 1, "it holds the one picture");
  const auto& image = *form->Images().front();
  Require(image.Width() == rect.right - rect.left && image.Height() == rect.bottom - rect.top,
          "the picture fills the host");
}

void CheckNoHost(const tk::Text& tail) {
  tk::test::TestSystem sys({.command_tail = tail});
  try {
    orvella::ShowPreview(sys, tail);
    Require(false, "a preview with no window to go into ends the program");
  } catch (const tk::test::ProgramEnded&) {
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const tk::Text tail = orvella::fuzz::TextOf(orvella::fuzz::BytesOf(data, size));
  CheckReading(tail);
  if (CanBeAHost(HostWindowHandle(tail))) {
    for (const tk::Rect& rect : kHostRects) CheckPreview(tail, rect);
  }
  CheckNoHost(tail);
  return 0;
}
