// The device type "MPEGVideo" with a sound file, an MP3 or a wave, read as
// it plays. The commands answer at once; the file is opened on the worker.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/device.h"
#include "toolkit/mci/feed_player.h"
#include "toolkit/mci/sound_source.h"
#include "toolkit/mci/worker.h"

namespace tk::mci {

class FileDevice final : public Device {
 public:
  // On the worker: it reads the file.
  static Opened Open(AudioOutput& output, Worker& worker, const std::string& path);

  // On the worker, as its player is.
  FileDevice(AudioOutput& output, Worker& worker, std::shared_ptr<SoundSource> source);

  Reply Play(Words& words) override;
  Reply Stop(Words& words) override;
  Reply Status(Words& words) override;
  Reply Set(Words& words) override;

 private:
  Reply PlayFrom(std::int64_t milliseconds);

  std::shared_ptr<SoundSource> source_;
  const std::int64_t length_ms_;  // -1 when the decoder cannot tell
  bool started_ = false;
  FeedPlayer player_;  // last: it goes first, while the source is still there
};

}  // namespace tk::mci
