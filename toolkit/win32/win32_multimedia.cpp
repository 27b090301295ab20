#include "toolkit/win32/win32_multimedia.h"

#include <string>

#include "toolkit/win32/text.h"
#include "toolkit/win32/win32_api.h"

#include <mmsystem.h>
// Its PlaySound macro would rename Multimedia::PlaySound in this file.
#undef PlaySound

namespace tk::win32 {
namespace {

// A fixed-length text as an A call takes it: an ANSI copy of its whole
// content, never shorter than the size the call is told.
std::string AnsiCopy(const Text& buffer, int size) {
  std::string ansi = ToAnsi(buffer);
  if (ansi.size() < static_cast<std::size_t>(size))
    ansi.resize(static_cast<std::size_t>(size), '\0');
  return ansi;
}

// What the call left, converted back as a whole and written into the text
// left-aligned, cut or filled with blanks to the text's own length.
void WriteBack(const std::string& ansi, Text& buffer) {
  Text converted = FromAnsi(ansi);
  converted.resize(buffer.size(), u' ');
  buffer = std::move(converted);
}

}  // namespace

std::int32_t Win32Multimedia::SendString(const Text& command, Text* buffer, int size) {
  const std::string ansi_command = ToAnsi(command);
  if (buffer == nullptr) {
    return static_cast<std::int32_t>(mciSendStringA(ansi_command.c_str(), nullptr, 0, nullptr));
  }
  std::string reply = AnsiCopy(*buffer, size);
  const MCIERROR code =
      mciSendStringA(ansi_command.c_str(), reply.data(), static_cast<UINT>(size), nullptr);
  WriteBack(reply, *buffer);
  return static_cast<std::int32_t>(code);
}

bool Win32Multimedia::GetErrorString(std::int32_t code, Text& buffer, int size) {
  std::string text = AnsiCopy(buffer, size);
  const BOOL got =
      mciGetErrorStringA(static_cast<MCIERROR>(code), text.data(), static_cast<UINT>(size));
  WriteBack(text, buffer);
  return got != FALSE;
}

unsigned Win32Multimedia::WaveOutDeviceCount() { return waveOutGetNumDevs(); }

bool Win32Multimedia::PlaySound(const Text* name, unsigned flags) {
  if (name == nullptr) return PlaySoundA(nullptr, nullptr, flags) != FALSE;
  const std::string ansi_name = ToAnsi(*name);
  return PlaySoundA(ansi_name.c_str(), nullptr, flags) != FALSE;
}

}  // namespace tk::win32
