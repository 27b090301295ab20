// The system's media services on Linux, where there is no MCI: an interpreter
// of the MCI command strings the music sends, with MCI's codes and texts,
// over the devices of this folder. Every call returns at once, answered from
// what the devices last made known: opening, loading the libraries, reading
// and waiting for drives and files happen on the worker and the readers, and
// playing on the audio library's thread.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "toolkit/mci/audio_output.h"
#include "toolkit/mci/cd_device.h"
#include "toolkit/mci/device.h"
#include "toolkit/mci/file_device.h"
#include "toolkit/mci/opening_device.h"
#include "toolkit/mci/wave_sound.h"
#include "toolkit/mci/worker.h"
#include "toolkit/multimedia.h"
#include "toolkit/posix/code_page.h"

namespace tk::mci {

// What "open" opens, on the worker: the drive, and a sound file by its path.
// A program that drives the commands alone gives devices of its own, on an
// output of its own.
struct DeviceOpeners {
  std::function<Opened(AudioOutput&, Worker&)> cd = CdDevice::Open;
  std::function<Opened(AudioOutput&, Worker&, const std::string& path)> file = FileDevice::Open;
};

class MciInterpreter final : public Multimedia {
 public:
  // File names are in the code page of the program's locale.
  explicit MciInterpreter(DeviceOpeners openers = {});
  // Waits for the worker to finish with the devices.
  ~MciInterpreter() override;
  MciInterpreter(const MciInterpreter&) = delete;
  MciInterpreter& operator=(const MciInterpreter&) = delete;

  std::int32_t SendString(const Text& command, Text* buffer, int size) override;
  bool GetErrorString(std::int32_t code, Text& buffer, int size) override;
  unsigned WaveOutDeviceCount() override;
  bool PlaySound(const Text* name, unsigned flags) override;

 private:
  struct Entry {
    Text name;  // the alias, or what was opened
    std::unique_ptr<OpeningDevice> device;
  };

  Reply Run(const Text& command);
  Reply Open(const Text& name, Words& words);
  Reply Close(const Text& name, Words& words);
  // A device whose open failed is forgotten here.
  Entry* Find(const Text& name);
  // Ends it on the worker, after what it asked of the worker.
  template <typename Thing>
  void Retire(std::unique_ptr<Thing> thing);

  posix::CodePage code_page_;
  DeviceOpeners openers_;
  AudioOutput output_;  // before what plays on it, so that it is closed after them
  std::optional<Worker> worker_;
  std::unique_ptr<WaveSound> wave_;
  std::vector<Entry> devices_;
  bool output_asked_ = false;
  int next_id_ = 1;
};

}  // namespace tk::mci
