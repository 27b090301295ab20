// The child processes of the end-to-end tests. Every wait is bounded and a
// process is killed and reaped when its owner goes, so that nothing a test
// starts outlives it or keeps CI waiting.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using std::chrono::milliseconds;

// "NAME=value" entries that override or add to the tests' own environment; a
// bare "NAME" removes that variable.
using EnvOverrides = std::vector<std::string>;

class Process {
 public:
  // Starts argv[0], searched on PATH. Standard output and error go to
  // log_path, or nowhere when it is empty; standard input is /dev/null.
  Process(const std::vector<std::string>& argv, const EnvOverrides& env,
          const std::string& log_path = "");
  ~Process();
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;

  bool Started() const { return pid_ > 0; }
  pid_t Pid() const { return pid_; }
  // The exit code if the process has ended within the timeout (128 + the
  // signal for one that was killed), nothing if it is still running.
  std::optional<int> WaitFor(milliseconds timeout);
  bool Running() { return Started() && !WaitFor(milliseconds(0)); }
  // Sends it a signal, if it is still to be had.
  void Signal(int signal);
  // The processor time it has used, user and system: from /proc while it
  // runs, and what it used in all once it has ended and been waited for.
  milliseconds CpuTime();
  // The most memory it has held in RAM so far (VmHWM), in KiB; nothing once
  // it has ended.
  std::optional<long> PeakMemoryKib() const;
  // Whether a file whose path holds `name` is mapped into it now, such as a
  // library it has loaded.
  bool HasMapped(const std::string& name) const;

 private:
  pid_t pid_ = -1;
  std::optional<int> exit_code_;
  milliseconds cpu_at_end_{0};
};

struct ToolResult {
  std::optional<int> exit_code;  // nothing if the tool had to be killed
  std::string output;            // its standard output
};

// Runs a command-line tool to its end, for at most the timeout.
ToolResult RunTool(const std::vector<std::string>& argv, const EnvOverrides& env,
                   milliseconds timeout);

void SleepFor(milliseconds time);

// Waits until `done` holds, looking every 200 ms; false when the time ran out.
bool WaitUntil(milliseconds timeout, const std::function<bool()>& done);

}  // namespace e2e
