#include "music/mci_text.h"

#include <charconv>
#include <string>

namespace orvella {
namespace {

bool IsDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// Only ASCII letters can become the E and R of "ERR" when upper-cased.
char16_t UpperAscii(char16_t c) { return c >= u'a' && c <= u'z' ? char16_t(c - u'a' + u'A') : c; }

// Skips the decimal digits from `at` on, with at most one point among them;
// the position after them, or npos when there is no digit.
std::size_t SkipDecimal(const tk::Text& text, std::size_t at, std::size_t end) {
  std::size_t digits = 0;
  bool point = false;
  for (; at < end; ++at) {
    if (IsDigit(text[at])) {
      ++digits;
    } else if (text[at] == u'.' && !point) {
      point = true;
    } else {
      break;
    }
  }
  return digits == 0 ? std::string::npos : at;
}

}  // namespace

tk::Text BeforeNul(const tk::Text& buffer) { return buffer.substr(0, buffer.find(u'\0')); }

tk::Text Decimal(long value) {
  const std::string digits = std::to_string(value);
  return tk::Text(digits.begin(), digits.end());
}

bool ContainsErr(const tk::Text& text) {
  tk::Text upper(text);
  for (char16_t& c : upper) c = UpperAscii(c);
  return upper.find(u"ERR") != tk::Text::npos;
}

std::optional<double> ReadNumber(const tk::Text& text) {
  const std::size_t first = text.find_first_not_of(u' ');
  if (first == tk::Text::npos) return std::nullopt;
  const std::size_t end = text.find_last_not_of(u' ') + 1;
  const bool negative = text[first] == u'-';
  const std::size_t digits = (negative || text[first] == u'+') ? first + 1 : first;
  if (SkipDecimal(text, digits, end) != end) return std::nullopt;
  const std::string ascii(text.begin() + static_cast<std::ptrdiff_t>(digits),
                          text.begin() + static_cast<std::ptrdiff_t>(end));
  double value = 0;
  // Digits past the range of a double cannot be read.
  if (std::from_chars(ascii.data(), ascii.data() + ascii.size(), value).ec != std::errc())
    return std::nullopt;
  return negative ? -value : value;
}

bool StartsWith(const tk::Text& buffer, const tk::Text& word) {
  return buffer.compare(0, word.size(), word) == 0;
}

}  // namespace orvella
