// The system's media services on Linux, where there is no MCI: an interpreter
// of the MCI command strings the music sends, with MCI's codes and texts,
// over the devices of this folder. Every call returns at once; playing goes on
// on the audio library's thread and the CD's reading thread.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/cd_device.h"
#include "toolkit/mci/device.h"
#include "toolkit/mci/file_device.h"
#include "toolkit/mci/wave_sound.h"
#include "toolkit/multimedia.h"
#include "toolkit/posix/code_page.h"

namespace tk::mci {

// What "open" opens: the drive, and a sound file by its path. A program that
// drives the commands alone gives devices of its own, on an output of its own.
struct DeviceOpeners {
  std::function<Opened(AudioOutput&)> cd = CdDevice::Open;
  std::function<Opened(AudioOutput&, const std::string& path)> file = FileDevice::Open;
};

class MciInterpreter final : public Multimedia {
 public:
  // File names are in the code page of the program's locale.
  explicit MciInterpreter(DeviceOpeners openers = {})
      : code_page_(posix::CodePage::OfLocale()), openers_(std::move(openers)) {}

  std::int32_t SendString(const Text& command, Text* buffer, int size) override;
  bool GetErrorString(std::int32_t code, Text& buffer, int size) override;
  unsigned WaveOutDeviceCount() override;
  bool PlaySound(const Text* name, unsigned flags) override;

 private:
  struct Entry {
    Text name;  // the alias, or what was opened
    std::unique_ptr<Device> device;
  };

  Reply Run(const Text& command);
  Reply Open(const Text& name, Words& words);
  Reply Close(const Text& name, Words& words);
  Entry* Find(const Text& name);

  posix::CodePage code_page_;
  DeviceOpeners openers_;
  AudioOutput output_;  // before what plays on it, so that it is closed after them
  WaveSound wave_{output_};
  std::vector<Entry> devices_;
  int next_id_ = 1;
};

}  // namespace tk::mci
