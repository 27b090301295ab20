#include "toolkit/win32/win32_profile.h"

#include <string>
#include <string_view>

#include "toolkit/win32/text.h"
#include "toolkit/win32/win32_api.h"

namespace tk::win32 {
namespace {

constexpr DWORD kValueBuffer = 256;
constexpr int kValueBytes = kValueBuffer - 1;

}  // namespace

Text Win32Profile::ReadString(const Text& section, const Text& key, const Text& file) {
  // A longer value comes back cut to the buffer, less its terminating NUL.
  char value[kValueBuffer] = {};
  GetPrivateProfileStringA(ToAnsi(section).c_str(), ToAnsi(key).c_str(), "", value, kValueBuffer,
                           ToAnsi(file).c_str());
  return FromAnsi(value);
}

bool Win32Profile::WriteString(const Text& section, const Text& key, const Text& value,
                               const Text& file) {
  // Only the last folder is made: the one above it is the system's. The
  // program's own folder is there already.
  if (file.starts_with(settings_folder_ + u'\\')) {
    CreateDirectoryW(ToWide(settings_folder_).c_str(), nullptr);
  }
  SetLastError(ERROR_SUCCESS);
  if (WritePrivateProfileStringA(ToAnsi(section).c_str(), ToAnsi(key).c_str(),
                                 ToAnsi(value).c_str(), ToAnsi(file).c_str()) != 0) {
    return true;
  }
  // A failure the call gives no reason for is still a write that did not
  // happen.
  write_error_ = GetLastError();
  if (write_error_ == ERROR_SUCCESS) write_error_ = ERROR_WRITE_FAULT;
  return false;
}

Text Win32Profile::WriteFailure() const {
  char* message = nullptr;
  const DWORD length = FormatMessageA(
      FORMAT_MESSAGE_ALLOCATE_BUFFER | FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS,
      nullptr, write_error_, 0, reinterpret_cast<char*>(&message), 0, nullptr);
  std::string text = length > 0 ? std::string(message, length) : std::string();
  LocalFree(message);
  while (!text.empty() && (text.back() == '\n' || text.back() == '\r')) text.pop_back();
  return FromAnsi(text);
}

// A character the code page lacks would be written as its default
// character, "?", and read back as that.
ValueFit Win32Profile::FitOf(const Text& value) const {
  if (value.find_first_of(std::u16string_view(u"\r\n\0", 3)) != Text::npos) {
    return ValueFit::kBreaksLine;
  }
  if (value.empty()) return ValueFit::kFits;
  const std::wstring wide = ToWide(value);
  BOOL defaulted = FALSE;
  // UTF-8 as the ANSI code page has every character and takes no default.
  BOOL* const lacks = GetACP() == CP_UTF8 ? nullptr : &defaulted;
  const int bytes = WideCharToMultiByte(CP_ACP, WC_NO_BEST_FIT_CHARS, wide.data(),
                                        static_cast<int>(wide.size()), nullptr, 0, nullptr, lacks);
  if (bytes == 0 || defaulted) return ValueFit::kNotInCodePage;
  return bytes > kValueBytes ? ValueFit::kTooLong : ValueFit::kFits;
}

bool Win32Profile::CanOpenForReading(const Text& path) {
  // Without FILE_FLAG_BACKUP_SEMANTICS a folder does not open. Others may go
  // on reading and writing the file: a music file in use elsewhere still counts.
  HANDLE file = CreateFileA(ToAnsi(path).c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                            nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
  if (file == INVALID_HANDLE_VALUE) return false;
  CloseHandle(file);
  return true;
}

}  // namespace tk::win32
