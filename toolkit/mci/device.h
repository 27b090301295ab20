// One open MCI device, addressed by the commands that follow "open".
#pragma once

#include <memory>

#include "toolkit/mci/command_words.h"
#include "toolkit/mci/reply.h"

namespace tk::mci {

class Device {
 public:
  virtual ~Device() = default;
  // Each gets the words after the device's name.
  virtual Reply Play(Words& words) = 0;
  virtual Reply Stop(Words& words) = 0;
  virtual Reply Status(Words& words) = 0;
  virtual Reply Set(Words& words) = 0;
};

// A device that opened, or the code of why not.
struct Opened {
  std::int32_t code;
  std::unique_ptr<Device> device;
};

// The check after a command's last keyword: a word left over is one the
// device does not know.
inline Reply Finish(const Words& words, Reply reply) {
  return words.Empty() ? reply : Failure(kErrUnrecognizedKeyword);
}

}  // namespace tk::mci
