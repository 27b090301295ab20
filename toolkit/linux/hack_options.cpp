#include "toolkit/linux/hack_options.h"

#include <algorithm>
#include <limits>
#include <string_view>

namespace tk::qt {
namespace {

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

// The name of an option given with one dash or two (XScreenSaver writes the
// hacks' options with two); empty for an argument that is none.
std::string_view OptionName(std::string_view argument) {
  if (argument.starts_with("--")) return argument.substr(2);
  if (argument.starts_with("-")) return argument.substr(1);
  return {};
}

bool TakesValue(std::string_view name) { return name == "window-id" || name == "display"; }

bool IsHackOption(const char* argument) {
  const std::string_view name = OptionName(argument);
  return name == "root" || name == "fps" || name == "no-fps" || name == "facts" ||
         name == "no-facts" || TakesValue(name);
}

// A first argument the start-up reads as one of its modes (the saver, the
// preview, the dialog, by its second character in either case) keeps the
// whole command line the Windows switches', whatever follows it.
bool IsModeSwitch(std::string_view argument) {
  if (argument.size() < 2) return false;
  const char mode = argument[1];
  return mode == 's' || mode == 'S' || mode == 'p' || mode == 'P' || mode == 'c' || mode == 'C';
}

HackStart Refused(std::string error, bool show_usage = false) {
  return {.error = std::move(error), .show_usage = show_usage};
}

std::string NoWindowId(const std::string& by, const std::string& text) {
  return by + " names no window id (decimal or 0x-hex): \"" + text + "\"";
}

}  // namespace

std::optional<std::uint32_t> WindowIdOf(const std::string& text) {
  const bool hex = text.size() > 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X');
  const int base = hex ? 16 : 10;
  const std::string_view digits = std::string_view(text).substr(hex ? 2 : 0);
  if (digits.empty()) return std::nullopt;
  std::uint64_t value = 0;
  for (const char c : digits) {
    const int digit = DigitValue(c);
    if (digit >= base) return std::nullopt;
    value = value * base + digit;
    if (value > std::numeric_limits<std::uint32_t>::max()) return std::nullopt;
  }
  if (value == 0) return std::nullopt;
  return static_cast<std::uint32_t>(value);
}

std::optional<HackStart> HackStartOf(int argc, const char* const* argv,
                                     const char* xscreensaver_window) {
  const bool in_environment = xscreensaver_window != nullptr && *xscreensaver_window != '\0';
  if (argc <= 1) {
    if (!in_environment) return std::nullopt;
  } else if (IsModeSwitch(argv[1]) || std::none_of(argv + 1, argv + argc, IsHackOption)) {
    return std::nullopt;
  }
  HackStart start;
  std::optional<std::uint32_t> named;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    const std::string_view name = OptionName(argument);
    if (name == "root") continue;
    if (name == "fps" || name == "no-fps") {
      start.fps = name == "fps";
      continue;
    }
    if (name == "facts" || name == "no-facts") {
      start.facts = name == "facts";
      continue;
    }
    // What the host cannot have meant: the show would not be what was asked.
    if (!TakesValue(name)) return Refused("unrecognised option: " + argument, true);
    const bool display = name == "display";
    if (i + 1 == argc)
      return Refused(argument + (display ? " needs a display" : " needs a window id"));
    const std::string value = argv[++i];
    if (display) {
      start.display = value;
      continue;
    }
    named = WindowIdOf(value);
    if (!named) return Refused(NoWindowId(argument, value));
  }
  if (!named && in_environment) {
    named = WindowIdOf(xscreensaver_window);
    if (!named) return Refused(NoWindowId("XSCREENSAVER_WINDOW", xscreensaver_window));
  }
  start.window = named.value_or(0);
  return start;
}

}  // namespace tk::qt
