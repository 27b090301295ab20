#include "toolkit/win32/text.h"

#include "toolkit/win32/win32_api.h"

namespace tk::win32 {

static_assert(sizeof(wchar_t) == sizeof(char16_t), "Windows' wide characters are UTF-16 units");

std::wstring ToWide(const Text& text) { return std::wstring(text.begin(), text.end()); }

Text FromWide(const wchar_t* text) {
  const std::wstring wide(text);
  return Text(wide.begin(), wide.end());
}

std::string ToAnsi(const Text& text) {
  if (text.empty()) return {};
  const std::wstring wide = ToWide(text);
  const int length = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(CP_ACP, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string ansi(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_ACP, 0, wide.data(), length, ansi.data(), bytes, nullptr, nullptr);
  return ansi;
}

Text FromAnsi(const char* text) { return FromAnsi(std::string(text)); }

Text FromAnsi(const std::string& text) {
  const int length = static_cast<int>(text.size());
  if (length == 0) return {};
  const int units = MultiByteToWideChar(CP_ACP, 0, text.data(), length, nullptr, 0);
  std::wstring wide(static_cast<std::size_t>(units), L'\0');
  MultiByteToWideChar(CP_ACP, 0, text.data(), length, wide.data(), units);
  return Text(wide.begin(), wide.end());
}

}  // namespace tk::win32
