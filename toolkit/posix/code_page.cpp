#include "toolkit/posix/code_page.h"

#include <iconv.h>
#include <langinfo.h>

#include <algorithm>
#include <bit>
#include <cerrno>

namespace tk::posix {
namespace {

// Text's own byte order, so that no byte-order mark is read or written.
constexpr const char* kUtf16 = std::endian::native == std::endian::little ? "UTF-16LE" : "UTF-16BE";
constexpr char16_t kReplacement = u'\uFFFD';
constexpr std::size_t kError = static_cast<std::size_t>(-1);
// The longest character of the code pages in use (GB18030's).
constexpr std::size_t kMaxCharacterBytes = 4;
constexpr char16_t kEscapedByte = 0xDC00;

bool IsEscapedByte(const Text& text, std::size_t i) {
  const char16_t c = text[i];
  const bool after_high = i > 0 && text[i - 1] >= 0xD800 && text[i - 1] <= 0xDBFF;
  return c >= 0xDC80 && c <= 0xDCFF && !after_high;
}

class Converter {
 public:
  Converter(const std::string& to, const std::string& from)
      : cd_(iconv_open(to.c_str(), from.c_str())) {}
  ~Converter() {
    if (Usable()) iconv_close(cd_);
  }
  Converter(const Converter&) = delete;
  Converter& operator=(const Converter&) = delete;

  bool Usable() const { return cd_ != reinterpret_cast<iconv_t>(-1); }

  // One step of iconv: converts what fits into out, moves in and out along and
  // returns iconv's result, with errno telling why it stopped.
  std::size_t Step(std::string_view& in, char*& out, std::size_t& out_left) {
    char* in_ptr = const_cast<char*>(in.data());
    std::size_t in_left = in.size();
    const std::size_t result = iconv(cd_, &in_ptr, &in_left, &out, &out_left);
    in.remove_prefix(in.size() - in_left);
    return result;
  }

  // Writes what ends a shift state, for the encodings that have one.
  std::size_t Flush(char*& out, std::size_t& out_left) {
    return iconv(cd_, nullptr, nullptr, &out, &out_left);
  }

  void Reset() { iconv(cd_, nullptr, nullptr, nullptr, nullptr); }

  // The characters the bytes make when they make whole ones, and nothing else.
  std::optional<Text> Whole(std::string_view bytes) {
    Reset();
    char16_t buffer[kMaxCharacterBytes];
    char* out = reinterpret_cast<char*>(buffer);
    std::size_t out_left = sizeof buffer;
    if (Step(bytes, out, out_left) == kError || !bytes.empty()) return std::nullopt;
    return Text(buffer, static_cast<std::size_t>(reinterpret_cast<char16_t*>(out) - buffer));
  }

 private:
  iconv_t cd_;
};

// A byte is a lead byte when iconv, given it alone, waits for more.
LeadBytes LeadBytesOf(const std::string& charset) {
  LeadBytes leads;
  Converter to_utf16(kUtf16, charset);
  if (!to_utf16.Usable()) return leads;
  for (int b = 0; b < 256; ++b) {
    const char byte = static_cast<char>(b);
    std::string_view in(&byte, 1);
    char out[8];
    char* out_ptr = out;
    std::size_t out_left = sizeof out;
    errno = 0;
    leads[b] = to_utf16.Step(in, out_ptr, out_left) == kError && errno == EINVAL;
    to_utf16.Reset();
  }
  return leads;
}

}  // namespace

CodePage CodePage::OfLocale() {
  std::string charset = nl_langinfo(CODESET);
  if (charset == "ANSI_X3.4-1968" || charset == "ASCII" || charset == "US-ASCII") {
    charset = "UTF-8";
  }
  return CodePage(std::move(charset));
}

CodePage::CodePage(std::string charset)
    : charset_(std::move(charset)), leads_(LeadBytesOf(charset_)) {}

std::optional<std::string> CodePage::Encode(const Text& text) const {
  Converter to_bytes(charset_, kUtf16);
  if (!to_bytes.Usable()) return std::nullopt;
  std::string_view in(reinterpret_cast<const char*>(text.data()), text.size() * sizeof(char16_t));
  std::string bytes;
  char buffer[1024];
  for (bool done = false; !done;) {
    char* out = buffer;
    std::size_t out_left = sizeof buffer;
    errno = 0;
    const bool last = in.empty();
    const std::size_t result =
        last ? to_bytes.Flush(out, out_left) : to_bytes.Step(in, out, out_left);
    bytes.append(buffer, static_cast<std::size_t>(out - buffer));
    if (result == kError) {
      if (errno != E2BIG) return std::nullopt;
    } else if (result != 0) {
      return std::nullopt;  // characters were replaced by look-alikes
    } else {
      done = last;
    }
  }
  // Some characters get bytes that stand for another one: Shift-JIS writes a
  // backslash as the byte it reads as the yen sign.
  if (Decode(bytes) != text) return std::nullopt;
  return bytes;
}

Text CodePage::Decode(std::string_view bytes) const {
  Converter to_utf16(kUtf16, charset_);
  Text text;
  if (!to_utf16.Usable()) return text;
  char16_t buffer[512];
  while (!bytes.empty()) {
    char* out = reinterpret_cast<char*>(buffer);
    std::size_t out_left = sizeof buffer;
    errno = 0;
    const std::size_t result = to_utf16.Step(bytes, out, out_left);
    text.append(buffer, static_cast<std::size_t>(reinterpret_cast<char16_t*>(out) - buffer));
    if (result != kError || errno == E2BIG) continue;
    text.push_back(kReplacement);
    if (errno != EILSEQ) break;  // a character cut short by the end of the bytes
    bytes.remove_prefix(1);
    to_utf16.Reset();
  }
  return text;
}

Text CodePage::DecodePath(std::string_view bytes) const {
  Converter to_utf16(kUtf16, charset_);
  Text text;
  while (!bytes.empty()) {
    std::size_t taken = 0;
    for (std::size_t n = 1; n <= std::min(bytes.size(), kMaxCharacterBytes) && !taken; ++n) {
      const auto characters = to_utf16.Usable() ? to_utf16.Whole(bytes.substr(0, n)) : std::nullopt;
      if (characters && Encode(*characters) == bytes.substr(0, n)) {
        text += *characters;
        taken = n;
      }
    }
    if (!taken) {
      text.push_back(static_cast<char16_t>(kEscapedByte + static_cast<unsigned char>(bytes[0])));
      taken = 1;
    }
    bytes.remove_prefix(taken);
  }
  return text;
}

std::optional<std::string> CodePage::EncodePath(const Text& path) const {
  std::string bytes;
  std::size_t run = 0;
  for (std::size_t i = 0; i <= path.size(); ++i) {
    if (i < path.size() && !IsEscapedByte(path, i)) continue;
    const auto encoded = Encode(path.substr(run, i - run));
    if (!encoded) return std::nullopt;
    bytes += *encoded;
    if (i < path.size()) bytes.push_back(static_cast<char>(path[i] - kEscapedByte));
    run = i + 1;
  }
  return bytes;
}

}  // namespace tk::posix
