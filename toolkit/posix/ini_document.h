// The text of an INI file in the layout of the Windows profile functions, on
// its bytes, read as those functions read it:
// - a line ends at CR LF, LF or a lone CR; empty lines do not count;
// - blanks are space, tab, vertical tab, form feed and Ctrl-Z; those around
//   names and values do not count;
// - a header is a line that starts with "[", its name up to the line's last
//   "]", so that text after the header stays out of the name; lines before the
//   first header belong to no section, and a section is the first one of its
//   name, up to the next header;
// - a key line is its name up to the first "=" and its value after it; a line
//   without "=" is a key without a value, which reads as missing and hides a
//   later line of that key as any first line does. A line starting with ";" is
//   no comment to the reading: its name starts with ";";
// - a value that starts and ends with the same quote (" or ') reads without
//   the two;
// - names match ignoring the case of ASCII letters only, and the byte after a
//   lead byte of the code page belongs to its character: it is never taken for
//   "=", "]" or a letter to fold.
//
// Setting a value touches only the key's own line, so comments, other sections,
// blank lines and line ends stay byte for byte. Every operation is one pass
// over the text.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "toolkit/posix/lead_bytes.h"

namespace tk::posix {

class IniDocument {
 public:
  // The file's bytes and the lead bytes of the code page they are in.
  IniDocument(std::string bytes, LeadBytes leads);

  // The key's value, blanks and quotes around it trimmed; nothing when the
  // section or the key is missing, or the key's line has no value.
  std::optional<std::string_view> Find(std::string_view section, std::string_view key) const;

  // Rewrites the key's line as "key=value", or adds that line after the last
  // line of the section that is not blank or a ";" comment, or adds the
  // section at the end. New lines end as the file's first line does (CR LF,
  // CR CR LF, LF or CR); a file without line ends gets CR LF, as Windows
  // writes them.
  void Set(std::string_view section, std::string_view key, std::string_view value);

  const std::string& Bytes() const { return bytes_; }

 private:
  struct Line {
    std::size_t begin;
    std::size_t end;   // where the line end starts
    std::size_t next;  // where the next line starts
  };
  struct Place {
    bool section_found = false;
    std::size_t insert_at = 0;  // after the section's last key, or its header
    std::optional<Line> key_line;
    std::optional<std::string_view> value;
  };

  Line LineAt(std::size_t begin) const;
  Place Locate(std::string_view section, std::string_view key) const;
  bool SameName(std::string_view a, std::string_view b) const;
  // Where c stands in s as a character of its own; npos when it does not.
  std::size_t First(std::string_view s, char c) const;
  std::size_t Last(std::string_view s, char c) const;
  std::optional<std::string_view> HeaderName(std::string_view content) const;
  std::string LineEnd() const;
  void Insert(std::size_t at, std::string lines);

  std::string bytes_;
  LeadBytes leads_;
};

}  // namespace tk::posix
