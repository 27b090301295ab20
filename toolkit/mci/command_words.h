// An MCI command string read as MCI reads it: words between blanks, a word in
// double quotes kept whole with its blanks, keywords in any case.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "toolkit/types.h"

namespace tk::mci {

// The words of a command; kErrNoClosingQuote when a quote is left open.
struct SplitResult {
  std::int32_t code;
  std::vector<Text> words;
};
SplitResult SplitCommand(const Text& command);

// ASCII letters compared without case, as MCI compares names and keywords.
bool SameWord(std::u16string_view a, std::u16string_view b);

// The words after the verb and the device name, taken one keyword at a time.
class Words {
 public:
  explicit Words(std::vector<Text> words) : words_(std::move(words)) {}

  bool Empty() const { return next_ == words_.size(); }
  // Takes the keyword, which may be several words ("number of tracks"), when
  // the words go on with it.
  bool Take(std::u16string_view keyword);
  // The next word, whatever it is.
  std::optional<Text> TakeValue();

 private:
  std::vector<Text> words_;
  std::size_t next_ = 0;
};

// The rest of the words as two keywords, each followed by its value, in any
// order and each optional ("from <place> to <place>"). A word that is neither
// fails with kErrUnrecognizedKeyword, a keyword without its value with
// `missing_code`.
struct KeywordValues {
  std::int32_t code;
  std::optional<Text> first;
  std::optional<Text> second;
};
KeywordValues TakeKeywordValues(Words& words, std::u16string_view first, std::u16string_view second,
                                std::int32_t missing_code);

// An unsigned decimal number, as MCI's integer parameters are written.
std::optional<std::int64_t> ReadNumber(std::u16string_view text);

// ASCII text widened, for replies and keywords.
Text Widen(std::string_view ascii);

}  // namespace tk::mci
