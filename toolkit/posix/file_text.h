// The text of a settings file as the Windows profile functions take it: a file
// that starts with a byte-order mark holds UTF-8 or UTF-16 text whatever the
// code page, and is rewritten in that form; any other file is in the code page.
#pragma once

#include <string>

namespace tk::posix {

enum class TextForm { kCodePage, kUtf8, kUtf16Le, kUtf16Be };

struct FileText {
  TextForm form = TextForm::kCodePage;
  // The text without its mark: the code page's bytes, or UTF-8 after a mark,
  // so that the INI engine finds ASCII as ASCII either way.
  std::string bytes;
};

// Never fails: what does not decode in UTF-16 becomes U+FFFD.
FileText TextOfFile(std::string file);
// The file's bytes, mark and all.
std::string FileOfText(const FileText& text);

}  // namespace tk::posix
