#include "toolkit/posix/file_text.h"

#include <string_view>
#include <utility>

#include "toolkit/posix/code_page.h"

namespace tk::posix {
namespace {

constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
constexpr std::string_view kUtf16LeMark = "\xFF\xFE";
constexpr std::string_view kUtf16BeMark = "\xFE\xFF";
constexpr char16_t kReplacement = u'\uFFFD';

bool IsHigh(char16_t unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLow(char16_t unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

// Lone surrogates and a last odd byte become U+FFFD, so that the text is
// valid UTF-16 and has a UTF-8 form.
Text FromUtf16(std::string_view bytes, bool big_endian) {
  Text units;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    const auto first = static_cast<unsigned char>(bytes[i]);
    const auto second = static_cast<unsigned char>(bytes[i + 1]);
    units.push_back(static_cast<char16_t>(big_endian ? first << 8 | second : second << 8 | first));
  }
  if (bytes.size() % 2 != 0) units.push_back(kReplacement);
  for (std::size_t i = 0; i < units.size(); ++i) {
    const bool paired = IsHigh(units[i]) && i + 1 < units.size() && IsLow(units[i + 1]);
    if (paired) {
      ++i;
    } else if (IsHigh(units[i]) || IsLow(units[i])) {
      units[i] = kReplacement;
    }
  }
  return units;
}

std::string ToUtf16(const Text& text, bool big_endian) {
  std::string bytes;
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

}  // namespace

FileText TextOfFile(std::string file) {
  if (file.starts_with(kUtf8Mark)) return {TextForm::kUtf8, file.substr(kUtf8Mark.size())};
  for (const TextForm form : {TextForm::kUtf16Le, TextForm::kUtf16Be}) {
    const std::string_view mark = form == TextForm::kUtf16Le ? kUtf16LeMark : kUtf16BeMark;
    if (!file.starts_with(mark)) continue;
    const Text text =
        FromUtf16(std::string_view(file).substr(mark.size()), form == TextForm::kUtf16Be);
    return {form, CodePage("UTF-8").Encode(text).value_or("")};
  }
  return {TextForm::kCodePage, std::move(file)};
}

std::string FileOfText(const FileText& text) {
  if (text.form == TextForm::kCodePage) return text.bytes;
  if (text.form == TextForm::kUtf8) return std::string(kUtf8Mark) + text.bytes;
  const bool big_endian = text.form == TextForm::kUtf16Be;
  const Text characters = CodePage("UTF-8").Decode(text.bytes);
  return std::string(big_endian ? kUtf16BeMark : kUtf16LeMark) + ToUtf16(characters, big_endian);
}

}  // namespace tk::posix
