// The command line of an XScreenSaver hack: the host (XScreenSaver, or a
// saver that runs its hacks) names the window the show is to run in, with
// -root or -window-id, or in the environment variable XSCREENSAVER_WINDOW.
// Read beside the Windows switches, which never mean a hack.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tk::qt {

struct HackStart {
  // The X window to run in; 0 for the root window of the default screen.
  std::uint32_t window = 0;
  // Why no window can be named, when the command asks for one badly; the
  // window is then not to be used.
  std::string error;
};

// Nothing when the arguments are no hack's. A hack's are `-root` or `--root`
// and `-window-id <id>` or `--window-id <id>`, in any order and number (the
// settings' preview of XScreenSaver gives both), or none at all with
// XSCREENSAVER_WINDOW set (xscreensaver_window is its value, or nullptr). The
// window is the last id given, else the variable's, else the root. An id is
// decimal or 0x-hex and not 0.
std::optional<HackStart> HackStartOf(int argc, const char* const* argv,
                                     const char* xscreensaver_window);

// An X window id as a host writes it: decimal or 0x-hex, the whole text.
std::optional<std::uint32_t> WindowIdOf(const std::string& text);

}  // namespace tk::qt
