/*
 * Tries the X display with a plain connection before Qt starts, and turns a failure into an exit
 * status. An opened connection stays in display_ until Release.
 */
#include "toolkit/linux/display_check.h"

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "startup/command_line.h"
#include "toolkit/x11/x11_connection.h"

namespace tk::qt {
namespace {

bool OnX11() {
  const char* platform = std::getenv("QT_QPA_PLATFORM");
  // Unset and empty count as X11 because QtArguments then asks for xcb; the prefix also admits a
  // value with parameters after it.
  return platform == nullptr || *platform == '\0' || std::string_view(platform).starts_with("xcb");
}

}  // namespace

std::optional<int> DisplayCheck::ExitWithoutDisplay(const Text& tail) {
  if (!OnX11()) return std::nullopt;
  display_ = OpenX11Display();
  if (display_ != nullptr) return std::nullopt;
  const orvella::Face face = orvella::FaceOf(tail);
  if (face == orvella::Face::kNone || face == orvella::Face::kPreview) return 0;
  const char* name = std::getenv("DISPLAY");
  const char* needs = face == orvella::Face::kSaver ? "the saver" : "the settings dialog";
  if (name == nullptr || *name == '\0') {
    std::fprintf(stderr, "orvella: cannot open an X display, DISPLAY is not set; %s needs one\n",
                 needs);
  } else {
    std::fprintf(stderr, "orvella: cannot open the X display \"%s\"; %s needs one\n", name, needs);
  }
  return 1;
}

void DisplayCheck::Release() {
  if (display_ != nullptr) CloseX11Display(display_);
  // Makes a second call, such as the destructor's, do nothing.
  display_ = nullptr;
}

}  // namespace tk::qt
