#include "toolkit/posix/posix_profile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include "toolkit/posix/atomic_file.h"
#include "toolkit/posix/file_reader.h"
#include "toolkit/posix/file_text.h"
#include "toolkit/posix/ini_document.h"

namespace tk::posix {
namespace {

// What GetPrivateProfileStringA leaves in a 256-byte buffer, read up to its
// first NUL. The cut may fall inside a double-byte character.
constexpr std::size_t kValueBytes = 255;

std::string_view AsBufferHolds(std::string_view value) { return value.substr(0, kValueBytes); }

std::string_view UpToNul(std::string_view value) { return value.substr(0, value.find('\0')); }

bool BreaksLine(std::string_view bytes) {
  return bytes.find_first_of(std::string_view("\r\n\0", 3)) != std::string_view::npos;
}

// What sits at the path when it is no file to read: errno of the open when
// that failed, or what the path is instead of a regular file.
int WhyUnusable(const std::string& path, int open_error) {
  if (open_error != 0) return open_error;
  struct stat status;
  if (::stat(path.c_str(), &status) == 0 && S_ISDIR(status.st_mode)) return EISDIR;
  return ENOTSUP;
}

bool IsHighSurrogate(char16_t c) { return c >= 0xD800 && c <= 0xDBFF; }

// Character by character, each that the code page lacks taking one byte; a
// character the cut runs through leaves its first part, which reads as U+FFFD.
Text CutCountingStandIns(const CodePage& code_page, const Text& value) {
  Text cut;
  std::size_t used = 0;
  for (std::size_t i = 0; i < value.size();) {
    const std::size_t units = IsHighSurrogate(value[i]) && i + 1 < value.size() ? 2 : 1;
    const Text character = value.substr(i, units);
    const auto bytes = code_page.Encode(character);
    const std::size_t size = bytes ? bytes->size() : 1;
    if (used + size > kValueBytes) {
      if (used < kValueBytes) cut += u'\uFFFD';
      break;
    }
    cut += character;
    used += size;
    i += units;
  }
  return cut;
}

}  // namespace

PosixProfile::PosixProfile() : PosixProfile(CodePage::OfLocale()) {}

PosixProfile::PosixProfile(CodePage code_page) : code_page_(std::move(code_page)), utf8_("UTF-8") {}

Text PosixProfile::ReadString(const Text& section, const Text& key, const Text& file) {
  const auto path = PathBytes(file);
  if (!path) return {};
  FileContents contents = ReadFileBytes(*path);
  if (contents.state != FileState::kRead) return {};
  FileText text = TextOfFile(std::move(contents.bytes));
  const CodePage& names = NamesIn(text);
  const auto section_bytes = names.Encode(section);
  const auto key_bytes = names.Encode(key);
  if (!section_bytes || !key_bytes) return {};
  const IniDocument document(std::move(text.bytes), names.Leads());
  const auto value = document.Find(*section_bytes, *key_bytes);
  if (!value) return {};
  // A value in the code page comes back byte for byte, text of another locale
  // (a path, say) included, so that writing it back leaves it as it was.
  if (&names == &code_page_) return code_page_.DecodePath(AsBufferHolds(UpToNul(*value)));
  return CutInCodePage(utf8_.Decode(UpToNul(*value)));
}

bool PosixProfile::WriteString(const Text& section, const Text& key, const Text& value,
                               const Text& file) {
  const auto path = PathBytes(file);
  if (!path) return Refuse(file.empty() ? ENOENT : EILSEQ);
  errno = 0;
  FileContents contents = ReadFileBytes(*path);
  if (contents.state == FileState::kUnusable) return Refuse(WhyUnusable(*path, errno));
  if (!contents.complete) return Refuse(EFBIG);
  FileText text = TextOfFile(contents.bytes);
  // Damaged UTF-16 would not come back as it was in the lines left alone.
  if (FileOfText(text) != contents.bytes) return Refuse(EILSEQ);
  const CodePage& names = NamesIn(text);
  const auto section_bytes = names.Encode(section);
  const auto key_bytes = names.Encode(key);
  // The bytes of a value read from a file in the code page go back as they
  // came; UTF-8 and UTF-16 have room for text only.
  const auto value_bytes = &names == &code_page_ ? names.EncodePath(value) : names.Encode(value);
  if (!section_bytes || !key_bytes || !value_bytes) return Refuse(EILSEQ);
  if (BreaksLine(*section_bytes) || BreaksLine(*key_bytes) || BreaksLine(*value_bytes)) {
    return Refuse(EINVAL);
  }
  IniDocument document(std::move(text.bytes), names.Leads());
  document.Set(*section_bytes, *key_bytes, *value_bytes);
  const ReplaceResult replaced = ReplaceFile(*path, FileOfText({text.form, document.Bytes()}));
  return replaced || Refuse(replaced.error);
}

// errno says why as well, as it does after a failed system call.
bool PosixProfile::Refuse(int error) {
  write_error_ = error;
  errno = error;
  return false;
}

Text PosixProfile::WriteFailure() const { return code_page_.Decode(std::strerror(write_error_)); }

ValueFit PosixProfile::FitOf(const Text& value) const {
  const auto bytes = code_page_.EncodePath(value);
  if (!bytes) return ValueFit::kNotInCodePage;
  if (BreaksLine(*bytes)) return ValueFit::kBreaksLine;
  return bytes->size() > kValueBytes ? ValueFit::kTooLong : ValueFit::kFits;
}

bool PosixProfile::CanOpenForReading(const Text& path) {
  const auto bytes = PathBytes(path);
  if (!bytes) return false;
  const int fd = ::open(bytes->c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return false;
  struct stat status;
  const bool readable = ::fstat(fd, &status) == 0 && !S_ISDIR(status.st_mode);
  ::close(fd);
  return readable;
}

// The "A" function hands a value of a UTF-8 or UTF-16 file over in the code
// page, where the buffer cuts it. Characters the code page lacks stay as they
// are rather than becoming the "?" that Windows gives, in that "?"'s room.
Text PosixProfile::CutInCodePage(Text value) const {
  const auto bytes = code_page_.Encode(value);
  if (!bytes) return CutCountingStandIns(code_page_, value);
  if (bytes->size() <= kValueBytes) return value;
  return code_page_.Decode(AsBufferHolds(*bytes));
}

const CodePage& PosixProfile::NamesIn(const FileText& text) const {
  return text.form == TextForm::kCodePage ? code_page_ : utf8_;
}

// A NUL would end the path early and name another file.
std::optional<std::string> PosixProfile::PathBytes(const Text& path) const {
  auto bytes = code_page_.EncodePath(path);
  if (!bytes || bytes->empty() || bytes->find('\0') != std::string::npos) return std::nullopt;
  return bytes;
}

}  // namespace tk::posix
