// The child processes of the tests that run programs: servers, tools and the
// program under test. Every wait is bounded and a process is killed and
// reaped when its owner goes, so that nothing a test starts outlives it or
// keeps CI waiting.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace e2e {

using std::chrono::milliseconds;

// "NAME=value" entries that override or add to the tests' own environment; a
// bare "NAME" removes that variable.
using EnvOverrides = std::vector<std::string>;

// Which of its standard streams the test holds the other end of: its input,
// which it may watch for its end, and its output, read a line at a time.
struct Pipes {
  bool input = false;
  bool output = false;
};

class Process {
 public:
  // Starts argv[0], searched on PATH. Standard error, and standard output
  // unless piped, go to log_path, or nowhere when it is empty; standard
  // input is /dev/null unless piped.
  Process(const std::vector<std::string>& argv, const EnvOverrides& env,
          const std::string& log_path = "", Pipes pipes = {});
  // Closes its input, then asks it to end and, failing that, kills it.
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
  // A line of its piped output without the newline, or nothing at its end
  // or when the time runs out.
  std::optional<std::string> ReadLine(milliseconds timeout);
  void CloseInput();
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
  int input_ = -1;
  int output_ = -1;
  std::string read_ahead_;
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

}  // namespace e2e
