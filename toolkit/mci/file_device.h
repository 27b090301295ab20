// The device type "MPEGVideo" with a sound file (MP3, WAV and whatever else
// SDL_mixer decodes), played on the output's music stream. The stream plays
// one file at a time: playing another device's file stops this one's. The
// commands answer at once; the decoder is driven on the worker.
#pragma once

#include <atomic>
#include <cstdint>
#include <string>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/device.h"
#include "toolkit/mci/media_libraries.h"
#include "toolkit/mci/worker.h"

namespace tk::mci {

class FileDevice final : public Device {
 public:
  // On the worker: it reads the file.
  static Opened Open(AudioOutput& output, Worker& worker, const std::string& path);

  FileDevice(AudioOutput& output, Worker& worker, Mix_Music* music);
  // On the worker.
  ~FileDevice() override;
  FileDevice(const FileDevice&) = delete;
  FileDevice& operator=(const FileDevice&) = delete;

  Reply Play(Words& words) override;
  Reply Stop(Words& words) override;
  Reply Status(Words& words) override;
  Reply Set(Words& words) override;

 private:
  bool OwnsStream() const { return output_.music_asked_for == serial_; }
  bool Playing() const;
  Reply PlayFrom(std::int64_t milliseconds);
  // On the worker.
  void Start(std::int64_t milliseconds);

  AudioOutput& output_;
  Worker& worker_;
  Mix_Music* music_;
  // A device is made only on an output that opened, so with the libraries.
  const SoundLibraries& sdl_ = *Sound();
  const double seconds_;  // negative when the decoder cannot tell
  const unsigned serial_;
  bool playing_ = false;  // as last asked
  // Plays asked of the worker and not yet begun there.
  std::atomic<int> waiting_{0};
  // The stream's end count when it last began, or -1 when it could not.
  std::atomic<std::int64_t> ends_at_start_{-1};
};

}  // namespace tk::mci
