#include "toolkit/posix/ini_document.h"

#include <utility>

namespace tk::posix {
namespace {

constexpr std::string_view kLineEnds = "\r\n";

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

std::string_view Unquote(std::string_view value) {
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    return value.substr(1, value.size() - 2);
  }
  return value;
}

unsigned char AsciiLower(unsigned char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<unsigned char>(c - 'A' + 'a') : c;
}

}  // namespace

IniDocument::IniDocument(std::string bytes, LeadBytes leads)
    : bytes_(std::move(bytes)), leads_(leads) {}

std::optional<std::string_view> IniDocument::Find(std::string_view section,
                                                  std::string_view key) const {
  const Place place = Locate(section, key);
  if (!place.key_line) return std::nullopt;
  return place.value;
}

void IniDocument::Set(std::string_view section, std::string_view key, std::string_view value) {
  const Place place = Locate(section, key);
  std::string entry = std::string(key) + "=" + std::string(value);
  if (place.key_line) {
    bytes_.replace(place.key_line->begin, place.key_line->end - place.key_line->begin, entry);
  } else if (place.section_found) {
    Insert(place.insert_at, entry + LineEnd());
  } else {
    const std::string eol = LineEnd();
    Insert(bytes_.size(), "[" + std::string(section) + "]" + eol + entry + eol);
  }
}

// A CR LF pair is one line end; any other CR or LF ends a line by itself.
IniDocument::Line IniDocument::LineAt(std::size_t begin) const {
  const std::size_t found = bytes_.find_first_of(kLineEnds, begin);
  if (found == std::string::npos) return {begin, bytes_.size(), bytes_.size()};
  const bool pair = bytes_.compare(found, 2, "\r\n") == 0;
  return {begin, found, found + (pair ? 2 : 1)};
}

IniDocument::Place IniDocument::Locate(std::string_view section, std::string_view key) const {
  Place place;
  bool inside = false;
  const std::string_view text = bytes_;
  for (std::size_t begin = 0; begin < text.size();) {
    const Line line = LineAt(begin);
    begin = line.next;
    const std::string_view content = Trim(text.substr(line.begin, line.end - line.begin));
    if (content.empty()) continue;
    if (const auto header = HeaderName(content)) {
      if (place.section_found) break;
      inside = SameName(*header, section);
      if (inside) place = {.section_found = true, .insert_at = line.next};
      continue;
    }
    if (!inside) continue;
    // A new key goes before comments that may belong to the next section.
    if (!content.starts_with(';')) place.insert_at = line.next;
    const std::size_t equals = First(content, '=');
    if (SameName(Trim(content.substr(0, equals)), key)) {
      place.key_line = line;
      if (equals != std::string_view::npos) place.value = Unquote(Trim(content.substr(equals + 1)));
      break;
    }
  }
  return place;
}

std::optional<std::string_view> IniDocument::HeaderName(std::string_view content) const {
  if (!content.starts_with('[')) return std::nullopt;
  const std::size_t close = Last(content, ']');
  if (close == std::string_view::npos) return std::nullopt;
  return Trim(content.substr(1, close - 1));
}

// ASCII letters match in either case, except where a byte is the second half of
// a double-byte character: those pairs must match exactly.
bool IniDocument::SameName(std::string_view a, std::string_view b) const {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto x = static_cast<unsigned char>(a[i]);
    const auto y = static_cast<unsigned char>(b[i]);
    if (leads_[x]) {
      if (x != y) return false;
      if (++i < a.size() && a[i] != b[i]) return false;
    } else if (AsciiLower(x) != AsciiLower(y)) {
      return false;
    }
  }
  return true;
}

std::size_t IniDocument::First(std::string_view s, char c) const {
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == c) return i;
    if (leads_[static_cast<unsigned char>(s[i])]) ++i;
  }
  return std::string_view::npos;
}

// Walks forward: in a double-byte code page only the start of a text tells
// where its characters begin.
std::size_t IniDocument::Last(std::string_view s, char c) const {
  std::size_t last = std::string_view::npos;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == c) last = i;
    if (leads_[static_cast<unsigned char>(s[i])]) ++i;
  }
  return last;
}

std::string IniDocument::LineEnd() const {
  const std::size_t found = bytes_.find_first_of(kLineEnds);
  if (found == std::string::npos) return "\r\n";
  for (const char* form : {"\r\r\n", "\r\n"}) {
    if (bytes_.compare(found, std::char_traits<char>::length(form), form) == 0) return form;
  }
  return std::string(1, bytes_[found]);
}

// Lines added after a last line that has no line end start on a line of their own.
void IniDocument::Insert(std::size_t at, std::string lines) {
  if (at == bytes_.size() && !bytes_.empty() &&
      kLineEnds.find(bytes_.back()) == std::string::npos) {
    lines.insert(0, LineEnd());
  }
  bytes_.insert(at, lines);
}

}  // namespace tk::posix
