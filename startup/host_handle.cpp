#include "startup/host_handle.h"

#include <charconv>
#include <string>

#include "toolkit/numeric.h"

namespace orvella {
namespace {

// The handle starts after the switch and one separator: "/p 1234", "/p:1234".
constexpr std::size_t kHandleStart = 3;

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }
bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// The longest stretch from `at` on that can be read as a decimal number, in
// ASCII: a sign, digits, then a point and more digits.
std::string NumberText(const tk::Text& text, std::size_t at) {
  std::string number;
  const auto take_digits = [&] {
    while (at < text.size() && IsDigit(text[at])) number += static_cast<char>(text[at++]);
  };
  if (at < text.size() && (text[at] == u'+' || text[at] == u'-')) {
    number += static_cast<char>(text[at++]);
  }
  take_digits();
  if (at < text.size() && text[at] == u'.') {
    number += '.';
    ++at;
    take_digits();
  }
  return number;
}

}  // namespace

tk::Hwnd HostWindowHandle(const tk::Text& tail) {
  std::size_t at = kHandleStart;
  while (at < tail.size() && IsBlank(tail[at])) ++at;
  const std::string number = NumberText(tail, at);
  // from_chars reads no plus sign of its own.
  const char* first = number.data() + (number.starts_with('+') ? 1 : 0);
  double value = 0;
  const auto [end, error] = std::from_chars(first, number.data() + number.size(), value);
  if (error != std::errc{}) return 0;
  return num::ToLong(value).value_or(0);
}

}  // namespace orvella
