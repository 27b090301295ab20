// The INI engine on any file, in a code page with and without double-byte
// characters: reading never fails, a value set reads back, setting it again
// changes nothing, a second value replaces the first in place, and no other
// key of the file reads differently afterwards.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "tests/fuzz/fuzz_text.h"
#include "toolkit/posix/code_page.h"
#include "toolkit/posix/file_text.h"
#include "toolkit/posix/ini_document.h"

namespace {

using orvella::fuzz::Require;
using tk::posix::IniDocument;
using tk::posix::LeadBytes;

constexpr std::size_t kMostProbes = 32;

bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\x1A'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

bool BreaksLine(std::string_view s) {
  return s.find_first_of(std::string_view("\r\n\0", 3)) != s.npos;
}

// What a value reads back as: without the blanks around it, then without the
// quotes around that.
std::string_view ReadBack(std::string_view value) {
  value = Trim(value);
  if (value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
      value.back() == value.front()) {
    value = value.substr(1, value.size() - 2);
  }
  return value;
}

// A name as a writer can use it: on one line, nothing around it that the
// reading trims, whole characters, and for a key nothing that makes its line
// a header or ends its name early.
bool IsWritableName(std::string_view name, const LeadBytes& leads, bool key) {
  if (name.empty() || BreaksLine(name) || Trim(name) != name) return false;
  if (key && name.front() == '[') return false;
  for (std::size_t i = 0; i < name.size(); ++i) {
    if (key && name[i] == '=') return false;
    if (leads[static_cast<unsigned char>(name[i])] && ++i == name.size()) return false;
  }
  return true;
}

bool SameAscii(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    const auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c; };
    if (lower(a[i]) != lower(b[i])) return false;
  }
  return true;
}

struct Probe {
  std::string section;
  std::string key;
};

// Sections and keys as the file's lines name them, read plainly: names to ask
// for before and after a change.
std::vector<Probe> ProbesOf(std::string_view bytes) {
  std::vector<Probe> probes;
  std::string section;
  std::size_t begin = 0;
  while (begin < bytes.size() && probes.size() < kMostProbes) {
    const std::size_t end = std::min(bytes.find_first_of("\r\n", begin), bytes.size());
    const std::string_view line = Trim(bytes.substr(begin, end - begin));
    begin = end + 1;
    const std::size_t close = line.rfind(']');
    if (line.starts_with('[') && close != line.npos) {
      section = std::string(Trim(line.substr(1, close - 1)));
    } else if (!line.empty()) {
      probes.push_back({section, std::string(Trim(line.substr(0, line.find('='))))});
    }
  }
  return probes;
}

std::vector<std::optional<std::string>> Answers(const IniDocument& doc,
                                                const std::vector<Probe>& probes) {
  std::vector<std::optional<std::string>> answers;
  for (const Probe& p : probes) {
    const auto value = doc.Find(p.section, p.key);
    answers.push_back(value ? std::optional<std::string>(*value) : std::nullopt);
  }
  return answers;
}

void CheckFileText(const std::string& bytes) {
  const tk::posix::FileText text = tk::posix::TextOfFile(bytes);
  const bool utf16 =
      text.form == tk::posix::TextForm::kUtf16Le || text.form == tk::posix::TextForm::kUtf16Be;
  Require(utf16 || tk::posix::FileOfText(text) == bytes, "a file's text is written back as it was");
}

void CheckSet(const std::string& bytes, const LeadBytes& leads, const std::string& section,
              const std::string& key, const std::string& value, const std::string& other_value) {
  const IniDocument original(bytes, leads);
  const std::vector<Probe> probes = ProbesOf(bytes);
  const auto before = Answers(original, probes);

  IniDocument doc(bytes, leads);
  doc.Set(section, key, value);
  const auto read = doc.Find(section, key);
  Require(read && *read == ReadBack(value), "a value set reads back");
  const auto after = Answers(doc, probes);
  for (std::size_t i = 0; i < probes.size(); ++i) {
    const bool same_key = SameAscii(probes[i].section, section) && SameAscii(probes[i].key, key);
    Require(same_key || before[i] == after[i], "the other keys read as before");
  }

  IniDocument again(doc.Bytes(), leads);
  again.Set(section, key, value);
  Require(again.Bytes() == doc.Bytes(), "setting the same value again changes nothing");

  IniDocument replaced(doc.Bytes(), leads);
  replaced.Set(section, key, other_value);
  IniDocument direct(bytes, leads);
  direct.Set(section, key, other_value);
  Require(replaced.Bytes() == direct.Bytes(), "a second value takes the first one's place");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static const LeadBytes shift_jis = tk::posix::CodePage("SHIFT_JIS").Leads();
  static const LeadBytes utf8 = tk::posix::CodePage("UTF-8").Leads();
  FuzzedDataProvider fuzz(data, size);
  const LeadBytes& leads = fuzz.ConsumeBool() ? shift_jis : utf8;
  const std::string section = fuzz.ConsumeRandomLengthString(64);
  const std::string key = fuzz.ConsumeRandomLengthString(64);
  const std::string value = fuzz.ConsumeRandomLengthString(300);
  const std::string other_value = fuzz.ConsumeRandomLengthString(300);
  const std::string bytes = fuzz.ConsumeRemainingBytesAsString();

  CheckFileText(bytes);
  const IniDocument doc(bytes, leads);
  for (const Probe& p : ProbesOf(bytes)) doc.Find(p.section, p.key);
  doc.Find(section, key);
  if (IsWritableName(section, leads, false) && IsWritableName(key, leads, true) &&
      !BreaksLine(value) && !BreaksLine(other_value)) {
    CheckSet(bytes, leads, section, key, value, other_value);
  }
  return 0;
}
