// The device "cdaudio": the disc's tracks and places, and playing it.
#pragma once

#include <optional>
#include <string>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/cd_player.h"
#include "toolkit/mci/cd_source.h"
#include "toolkit/mci/device.h"
#include "toolkit/mci/disc_layout.h"
#include "toolkit/mci/worker.h"

namespace tk::mci {

class CdDevice final : public Device {
 public:
  // Fails with kErrDeviceNotInstalled when there is no drive; a drive without
  // a readable disc opens, and then reports "not ready". On the worker: it
  // waits for the drive.
  static Opened Open(AudioOutput& output, Worker& worker);

  Reply Play(Words& words) override;
  Reply Stop(Words& words) override;
  Reply Status(Words& words) override;
  Reply Set(Words& words) override;

  CdDevice(AudioOutput& output, Worker& worker, CdioHandle cdio, std::optional<DiscLayout> disc);

 private:
  std::string Mode() const;
  Reply TrackStart(Words& words) const;
  Sector Resumed() const;

  AudioOutput& output_;
  CdioHandle cdio_;
  std::optional<DiscLayout> disc_;
  TimeFormat format_ = TimeFormat::kMsf;
  std::optional<CdPlayer> player_;  // with a disc only
};

}  // namespace tk::mci
