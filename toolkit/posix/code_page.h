// Text to and from the bytes of a code page, through iconv. The settings file
// and the paths that lead to it are in the locale's code page, as the Windows
// "A" calls use the ANSI code page.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "toolkit/posix/lead_bytes.h"
#include "toolkit/types.h"

namespace tk::posix {

class CodePage {
 public:
  // The character set of the program's LC_CTYPE locale, so setlocale(LC_CTYPE,
  // "") must have run. The plain ASCII of the C locale counts as UTF-8.
  static CodePage OfLocale();
  // A character set by its iconv name ("UTF-8", "SHIFT_JIS").
  explicit CodePage(std::string charset);

  const std::string& Charset() const { return charset_; }
  const LeadBytes& Leads() const { return leads_; }

  // Nothing when a character has no bytes in this code page, or bytes that
  // read back as another character (or the text is not valid UTF-16): a
  // stand-in character would be written as if it were the text.
  std::optional<std::string> Encode(const Text& text) const;
  // Never fails: each byte that starts no valid character, and a character cut
  // short at the end, becomes U+FFFD.
  Text Decode(std::string_view bytes) const;

  // A path as the file system names it, which need not be text of the code
  // page at all: each byte that does not make a character, or makes one that
  // would not encode back to that byte, is held as a lone surrogate
  // U+DC80..U+DCFF, so that EncodePath gives back exactly these bytes.
  Text DecodePath(std::string_view bytes) const;
  // As Encode, with each lone surrogate U+DC80..U+DCFF turned back into its byte.
  std::optional<std::string> EncodePath(const Text& path) const;

 private:
  std::string charset_;
  LeadBytes leads_;
};

}  // namespace tk::posix
