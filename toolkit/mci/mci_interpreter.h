// The system's media services on Linux, where there is no MCI: an interpreter
// of the MCI command strings the music sends, with MCI's codes and texts,
// over the devices of this folder. Every call returns at once; playing goes on
// on the audio library's thread and the CD's reading thread.
#pragma once

#include <memory>
#include <vector>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/device.h"
#include "toolkit/mci/wave_sound.h"
#include "toolkit/multimedia.h"
#include "toolkit/posix/code_page.h"

namespace tk::mci {

class MciInterpreter final : public Multimedia {
 public:
  // File names are in the code page of the program's locale.
  MciInterpreter() : code_page_(posix::CodePage::OfLocale()) {}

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
  AudioOutput output_;  // before what plays on it, so that it is closed after them
  WaveSound wave_{output_};
  std::vector<Entry> devices_;
  int next_id_ = 1;
};

}  // namespace tk::mci
