// The system's media services as the background music uses them, with the
// meaning of Windows' winmm calls: mciSendStringA, mciGetErrorStringA,
// waveOutGetNumDevs and PlaySoundA. Texts cross as UTF-16; a backend converts
// them at its edge (the ANSI code page on Windows). Every call returns at
// once: playback goes on by itself, on the platform's own behalf.
#pragma once

#include <cstdint>

#include "toolkit/types.h"

namespace tk {

// PlaySoundA's flags, with their Windows values.
constexpr unsigned kSndSync = 0x0000;
constexpr unsigned kSndAsync = 0x0001;
constexpr unsigned kSndLoop = 0x0008;

class Multimedia {
 public:
  virtual ~Multimedia() = default;
  // mciSendStringA(command, buffer, size, no callback window); 0 for success,
  // else MCI's error code. A buffer is a fixed-length text, at least `size`
  // characters long, and keeps its length: the reply goes to its front as the
  // platform writes it, a text and a NUL within `size` characters, the rest
  // left as it was. With no buffer (nullptr, size 0) no reply is asked for.
  virtual std::int32_t SendString(const Text& command, Text* buffer, int size) = 0;
  // mciGetErrorStringA(code, buffer, size): the code's text into the buffer as
  // above; false when there is none.
  virtual bool GetErrorString(std::int32_t code, Text& buffer, int size) = 0;
  // waveOutGetNumDevs: 0 when no sound can be played.
  virtual unsigned WaveOutDeviceCount() = 0;
  // PlaySoundA(name, no module, flags); a null name stops what it plays.
  virtual bool PlaySound(const Text* name, unsigned flags) = 0;
};

}  // namespace tk
