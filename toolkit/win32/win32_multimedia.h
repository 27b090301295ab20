// The media services are winmm's own: mciSendStringA, mciGetErrorStringA,
// waveOutGetNumDevs and PlaySoundA, with commands, replies and sound names
// in the ANSI code page.
#pragma once

#include "toolkit/multimedia.h"

namespace tk::win32 {

class Win32Multimedia final : public Multimedia {
 public:
  std::int32_t SendString(const Text& command, Text* buffer, int size) override;
  bool GetErrorString(std::int32_t code, Text& buffer, int size) override;
  unsigned WaveOutDeviceCount() override;
  bool PlaySound(const Text* name, unsigned flags) override;
};

}  // namespace tk::win32
