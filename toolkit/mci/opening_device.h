// A device while it opens on the worker, and then the device it opened. It
// answers at once throughout: while the drive or file is still being opened
// it reports "not ready", and what it is told to do then is done, in order,
// as soon as it has opened. A failed open leaves it failed, for the
// interpreter to forget as if the open had never been.
#pragma once

#include <functional>
#include <mutex>
#include <optional>
#include <vector>

#include "toolkit/mci/device.h"
#include "toolkit/mci/worker.h"

namespace tk::mci {

class OpeningDevice final : public Device {
 public:
  OpeningDevice(Worker& worker, std::function<Opened()> open);

  Reply Play(Words& words) override;
  Reply Stop(Words& words) override;
  Reply Status(Words& words) override;
  Reply Set(Words& words) override;

  bool Failed() const;

 private:
  using Command = Reply (Device::*)(Words&);
  // The device's answer once it has opened; until then the command is kept.
  Reply Forward(Command command, Words& words);

  mutable std::mutex mutex_;
  std::optional<Opened> opened_;
  std::vector<std::pair<Command, Words>> waiting_;
};

}  // namespace tk::mci
