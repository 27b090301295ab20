// The profile services on a POSIX system, which has no profile functions of its
// own: the INI file is read and rewritten here, in the locale's code page (or
// in UTF-8 or UTF-16 when it starts with a byte-order mark, see file_text.h),
// and paths are handed to the file system in that code page too, as the
// Windows "A" calls hand over ANSI paths. A path's characters go back to the
// very bytes they were decoded from (see CodePage::EncodePath).
//
// A file longer than kMaxFileBytes is read only as far as that; writing to one
// is refused, since the rewrite would drop its tail. A write goes through
// ReplaceFile, so a failure at any point leaves the file as it was.
#pragma once

#include "toolkit/posix/code_page.h"
#include "toolkit/posix/file_text.h"
#include "toolkit/profile.h"

namespace tk::posix {

class PosixProfile final : public Profile {
 public:
  // The locale's code page (see CodePage::OfLocale).
  PosixProfile();
  explicit PosixProfile(CodePage code_page);

  Text ReadString(const Text& section, const Text& key, const Text& file) override;
  // Refuses, and writes nothing, when a name or the value cannot be written in
  // the file's code page or holds a line break or a NUL, which would not read
  // back, or when the file is UTF-16 that does not decode. After a false
  // result errno says why: ReplaceFile's reason when the write failed, EACCES
  // for a file that cannot be read, EFBIG for one too long, EILSEQ for text
  // the file cannot hold, EINVAL for a line break.
  bool WriteString(const Text& section, const Text& key, const Text& value,
                   const Text& file) override;
  // The C library's text for the error, in the locale's language.
  Text WriteFailure() const override;
  ValueFit FitOf(const Text& value) const override;
  bool CanOpenForReading(const Text& path) override;

 private:
  // Keeps why the write failed, as an errno value, and returns false.
  bool Refuse(int error);
  std::optional<std::string> PathBytes(const Text& path) const;
  // The code page a file's names and values are in.
  const CodePage& NamesIn(const FileText& text) const;
  Text CutInCodePage(Text value) const;

  CodePage code_page_;
  CodePage utf8_;
  int write_error_ = 0;
};

}  // namespace tk::posix
