// The command line of an XScreenSaver hack: the host (XScreenSaver, or a
// saver that runs its hacks) names the window the show is to run in, with
// -root or -window-id, or in the environment variable XSCREENSAVER_WINDOW,
// and its settings panel adds the options the hack's description offers.
// Read beside the Windows switches, which never mean a hack.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace tk::qt {

struct HackStart {
  // The X window to run in; 0 for the root window of the default screen.
  std::uint32_t window = 0;
  // -fps: the frame rate and the load drawn in the bottom left corner.
  bool fps = false;
  // -facts or -no-facts, over the settings' choice for this run; nothing
  // leaves it to the settings.
  std::optional<bool> facts;
  // -display: the X display to run on; empty for $DISPLAY.
  std::string display;
  // Why the command cannot run, when it asks for a window badly or holds an
  // option no hack of this program knows; nothing is then to be run.
  std::string error;
  // Whether the usage is to follow the error, as for an unknown option.
  bool show_usage = false;
};

// Nothing when the arguments are no hack's. They are a hack's when one of
// them is a hack option and the first is no Windows mode switch (a second
// character S, P or C), or when there are none with XSCREENSAVER_WINDOW set
// (xscreensaver_window is its value, or nullptr); then every argument must
// be a hack option. The options, each with one dash or two, in any order and number
// (the settings' preview of XScreenSaver gives both -root and -window-id):
// -root, -window-id <id>, -fps, -no-fps, -facts, -no-facts, -display <name>;
// the last of each kind counts. The window is the last id given, else the
// variable's, else the root. An id is decimal or 0x-hex and not 0.
std::optional<HackStart> HackStartOf(int argc, const char* const* argv,
                                     const char* xscreensaver_window);

// An X window id as a host writes it: decimal or 0x-hex, the whole text.
std::optional<std::uint32_t> WindowIdOf(const std::string& text);

}  // namespace tk::qt
