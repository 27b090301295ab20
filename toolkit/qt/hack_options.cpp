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
  const std::string_view first = argc >= 2 ? argv[1] : "";
  if (argc <= 1 && in_environment) {
    return WindowNamedBy(xscreensaver_window, "XSCREENSAVER_WINDOW");
  }
  if (argc == 2 && Either(first, "-root", "--root")) {
    if (in_environment) return WindowNamedBy(xscreensaver_window, "XSCREENSAVER_WINDOW");
    return HackStart{};
  }
  if (!Either(first, "-window-id", "--window-id") || argc > 3) return std::nullopt;
  if (argc == 2) return HackStart{.error = std::string(first) + " needs a window id"};
  return WindowNamedBy(argv[2], std::string(first));
}

}  // namespace tk::qt
