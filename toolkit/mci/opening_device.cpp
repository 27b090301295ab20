#include "toolkit/mci/opening_device.h"

namespace tk::mci {

OpeningDevice::OpeningDevice(Worker& worker, std::function<Opened()> open) {
  worker.Post([this, open = std::move(open)] {
    Opened opened = open();
    std::lock_guard lock(mutex_);
    if (opened.device) {
      for (auto& [command, words] : waiting_) (opened.device.get()->*command)(words);
    }
    waiting_.clear();
    opened_ = std::move(opened);
  });
}

Reply OpeningDevice::Play(Words& words) { return Forward(&Device::Play, words); }
Reply OpeningDevice::Stop(Words& words) { return Forward(&Device::Stop, words); }
Reply OpeningDevice::Set(Words& words) { return Forward(&Device::Set, words); }

// Until it has opened, it answers as a drive whose disc has not spun up:
// not ready, on the first track of none. A poll that gives up on a failed
// question waits for it that way instead.
Reply OpeningDevice::Status(Words& words) {
  std::unique_lock lock(mutex_);
  if (opened_ && opened_->device) {
    Device& device = *opened_->device;
    lock.unlock();
    return device.Status(words);
  }
  if (words.Take(u"mode")) return Finish(words, {kOk, "not ready"});
  if (words.Take(u"current track")) return Finish(words, {kOk, "1"});
  if (words.Take(u"number of tracks")) return Finish(words, {kOk, "0"});
  return Failure(words.Empty() ? kErrMissingParameter : kErrDeviceNotReady);
}

bool OpeningDevice::Failed() const {
  std::lock_guard lock(mutex_);
  return opened_ && !opened_->device;
}

Reply OpeningDevice::Forward(Command command, Words& words) {
  std::unique_lock lock(mutex_);
  if (!opened_) {
    waiting_.emplace_back(command, std::move(words));
    return {};
  }
  if (!opened_->device) return Failure(kErrInvalidDeviceName);
  Device& device = *opened_->device;
  lock.unlock();
  return (device.*command)(words);
}

}  // namespace tk::mci
