#include "toolkit/mci/command_words.h"

#include "toolkit/mci/mci_codes.h"

namespace tk::mci {
namespace {

bool IsBlank(char16_t c) { return c == u' ' || c == u'\t'; }

char16_t Lower(char16_t c) { return c >= u'A' && c <= u'Z' ? c - u'A' + u'a' : c; }

}  // namespace

SplitResult SplitCommand(const Text& command) {
  SplitResult result{kOk, {}};
  std::size_t i = 0;
  while (true) {
    while (i < command.size() && IsBlank(command[i])) ++i;
    if (i == command.size()) return result;
    if (command[i] == u'"') {
      const std::size_t close = command.find(u'"', i + 1);
      if (close == Text::npos) return {kErrNoClosingQuote, {}};
      result.words.push_back(command.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      const std::size_t start = i;
      while (i < command.size() && !IsBlank(command[i])) ++i;
      result.words.push_back(command.substr(start, i - start));
    }
  }
}

bool SameWord(std::u16string_view a, std::u16string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i) {
    if (Lower(a[i]) != Lower(b[i])) return false;
  }
  return true;
}

bool Words::Take(std::u16string_view keyword) {
  std::size_t at = next_;
  while (!keyword.empty()) {
    const std::size_t blank = keyword.find(u' ');
    if (at == words_.size() || !SameWord(words_[at], keyword.substr(0, blank))) return false;
    ++at;
    keyword = blank == std::u16string_view::npos ? u"" : keyword.substr(blank + 1);
  }
  next_ = at;
  return true;
}

std::optional<Text> Words::TakeValue() {
  if (Empty()) return std::nullopt;
  return words_[next_++];
}

KeywordValues TakeKeywordValues(Words& words, std::u16string_view first, std::u16string_view second,
                                std::int32_t missing_code) {
  KeywordValues values{kOk, std::nullopt, std::nullopt};
  while (!words.Empty()) {
    std::optional<Text>* value = words.Take(first)    ? &values.first
                                 : words.Take(second) ? &values.second
                                                      : nullptr;
    if (!value) return {kErrUnrecognizedKeyword, std::nullopt, std::nullopt};
    *value = words.TakeValue();
    if (!*value) return {missing_code, std::nullopt, std::nullopt};
  }
  return values;
}

std::optional<std::int64_t> ReadNumber(std::u16string_view text) {
  // Nine digits are more than any position or track MCI takes.
  if (text.empty() || text.size() > 9) return std::nullopt;
  std::int64_t value = 0;
  for (char16_t c : text) {
    if (c < u'0' || c > u'9') return std::nullopt;
    value = value * 10 + (c - u'0');
  }
  return value;
}

Text Widen(std::string_view ascii) { return Text(ascii.begin(), ascii.end()); }

}  // namespace tk::mci
