#include "tests/fuzz/fuzz_text.h"

#include <cstdio>
#include <cstdlib>

namespace orvella::fuzz {
namespace {

constexpr char16_t kEscapedByte = 0xDC00;

bool IsContinuation(unsigned char b) { return (b & 0xC0) == 0x80; }

// How many continuation bytes a lead byte asks for; 0 for any other byte.
std::size_t ContinuationsOf(unsigned char b) {
  if (b >= 0xC0 && b < 0xE0) return 1;
  if (b >= 0xE0 && b < 0xF0) return 2;
  if (b >= 0xF0 && b < 0xF8) return 3;
  return 0;
}

void AppendCodePoint(tk::Text& text, char32_t code) {
  if (code < 0x10000) {
    text += static_cast<char16_t>(code);
    return;
  }
  code -= 0x10000;
  text += static_cast<char16_t>(0xD800 + (code >> 10));
  text += static_cast<char16_t>(0xDC00 + (code & 0x3FF));
}

}  // namespace

tk::Text TextOf(std::string_view bytes) {
  tk::Text text;
  for (std::size_t i = 0; i < bytes.size();) {
    const auto lead = static_cast<unsigned char>(bytes[i]);
    const std::size_t more = ContinuationsOf(lead);
    bool whole = more > 0 && i + more < bytes.size();
    char32_t code = lead & (0x7F >> (more + 1));
    for (std::size_t k = 1; whole && k <= more; ++k) {
      const auto next = static_cast<unsigned char>(bytes[i + k]);
      whole = IsContinuation(next);
      code = (code << 6) | (next & 0x3F);
    }
    if (lead < 0x80) {
      text += lead;
      ++i;
    } else if (whole && code <= 0x10FFFF) {
      AppendCodePoint(text, code);
      i += more + 1;
    } else {
      text += static_cast<char16_t>(kEscapedByte + lead);
      ++i;
    }
  }
  return text;
}

void Require(bool holds, const char* property) {
  if (holds) return;
  std::fprintf(stderr, "property does not hold: %s\n", property);
  std::abort();
}

}  // namespace orvella::fuzz
