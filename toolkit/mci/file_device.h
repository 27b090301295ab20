// The device type "MPEGVideo" with a sound file (MP3, WAV and whatever else
// SDL_mixer decodes), played on the output's music stream. The stream plays
// one file at a time: playing another device's file stops this one's.
#pragma once

#include <string>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/device.h"
#include "toolkit/mci/media_libraries.h"

namespace tk::mci {

class FileDevice final : public Device {
 public:
  static Opened Open(AudioOutput& output, const std::string& path);

  FileDevice(AudioOutput& output, Mix_Music* music) : output_(output), music_(music) {}
  ~FileDevice() override;
  FileDevice(const FileDevice&) = delete;
  FileDevice& operator=(const FileDevice&) = delete;

  Reply Play(Words& words) override;
  Reply Stop(Words& words) override;
  Reply Status(Words& words) override;
  Reply Set(Words& words) override;

 private:
  bool OwnsStream() const { return output_.music_owner == this; }
  bool Playing() const;
  Reply PlayFrom(std::int64_t milliseconds);

  AudioOutput& output_;
  Mix_Music* music_;
  // A device is made only on an output that opened, so with the libraries.
  const SoundLibraries& sdl_ = *Sound();
};

}  // namespace tk::mci
