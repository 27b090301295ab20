#include "toolkit/posix/file_text.h"

#include <string_view>
#include <utility>

#include "toolkit/posix/code_page.h"

namespace tk::posix {
namespace {

struct Mark {
  TextForm form;
  std::string_view bytes;
  const char* charset;
};

constexpr Mark kMarks[] = {
    {TextForm::kUtf8, "\xEF\xBB\xBF", "UTF-8"},
    {TextForm::kUtf16Le, "\xFF\xFE", "UTF-16LE"},
    {TextForm::kUtf16Be, "\xFE\xFF", "UTF-16BE"},
};

const Mark* MarkOf(TextForm form) {
  for (const Mark& mark : kMarks) {
    if (mark.form == form) return &mark;
  }
  return nullptr;
}

}  // namespace

FileText TextOfFile(std::string file) {
  for (const Mark& mark : kMarks) {
    if (!file.starts_with(mark.bytes)) continue;
    const std::string_view body = std::string_view(file).substr(mark.bytes.size());
    if (mark.form == TextForm::kUtf8) return {mark.form, std::string(body)};
    const Text text = CodePage(mark.charset).Decode(body);
    return {mark.form, CodePage("UTF-8").Encode(text).value_or("")};
  }
  return {TextForm::kCodePage, std::move(file)};
}

std::optional<std::string> FileOfText(const FileText& text) {
  const Mark* mark = MarkOf(text.form);
  if (!mark) return text.bytes;
  if (mark->form == TextForm::kUtf8) return std::string(mark->bytes) + text.bytes;
  const auto body = CodePage(mark->charset).Encode(CodePage("UTF-8").Decode(text.bytes));
  if (!body) return std::nullopt;
  return std::string(mark->bytes) + *body;
}

}  // namespace tk::posix
