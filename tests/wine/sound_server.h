// A PulseAudio server of the Wine session's own, in a folder of its own, with
// nothing but a null sink: whatever Wine plays through its pulse driver goes
// there, and a recording of the sink's monitor hears it. Neither the system's
// nor the user's server is asked; the server ends with its owner.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "tests/support/process.h"

namespace wine {

class SoundServer {
 public:
  // Starts the server in `folder`, which must exist; its output goes to log_path.
  SoundServer(const std::filesystem::path& folder, const std::string& log_path);

  // Empty when the server answers; otherwise why it does not.
  const std::string& Problem() const { return problem_; }
  // What a client of the server needs in its environment.
  e2e::EnvOverrides ClientEnv() const;
  // The source that hears what the sink plays.
  static std::string Monitor();

 private:
  std::filesystem::path socket_;
  std::unique_ptr<e2e::Process> daemon_;
  std::string problem_;
};

}  // namespace wine
