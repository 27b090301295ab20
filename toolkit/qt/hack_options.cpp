#include "toolkit/qt/hack_options.h"

#include <limits>
#include <string_view>

namespace tk::qt {
namespace {

bool Either(std::string_view argument, std::string_view one, std::string_view other) {
  return argument == one || argument == other;
}

int DigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return 99;
}

HackStart WindowNamedBy(const std::string& text, const std::string& by) {
  if (const auto id = WindowIdOf(text)) return {.window = *id};
  return {.error = by + " names no window id (decimal or 0x-hex): \"" + text + "\""};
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
  std::optional<HackStart> named;
  for (int i = 1; i < argc; ++i) {
    const std::string argument = argv[i];
    if (Either(argument, "-root", "--root")) continue;
    if (!Either(argument, "-window-id", "--window-id")) return std::nullopt;
    if (i + 1 == argc) return HackStart{.error = argument + " needs a window id"};
    named = WindowNamedBy(argv[++i], argument);
  }
  if (named) return named;
  if (in_environment) return WindowNamedBy(xscreensaver_window, "XSCREENSAVER_WINDOW");
  if (argc <= 1) return std::nullopt;
  return HackStart{};
}

}  // namespace tk::qt
