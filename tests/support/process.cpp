/*
 * Starts other programs with their standard streams on pipes, a log or /dev/null, and follows them
 * until they have exited and been reaped. A Process holds one child: its constructor spawns it,
 * WaitFor polls for its end and keeps exit code and CPU time, and its destructor ends a child
 * still unreaped. RunTool does the whole course in one call, under one deadline. A child is reaped
 * once, and its pid must not be signalled after that, since the system may give the number to
 * another process.
 */
#include "tests/support/process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <sstream>

#include "tests/support/wait.h"

// POSIX leaves it to the program to declare this.
extern char** environ;

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Without an equals sign find gives npos and the whole entry is the name.
std::string NameOf(const std::string& entry) { return entry.substr(0, entry.find('=')); }

// An override NAME=value replaces the inherited entry, and a bare NAME removes it. With LANG=C and
// HOME=/a inherited, the overrides LANG and HOME=/b leave just HOME=/b.
std::vector<std::string> MergedEnvironment(const EnvOverrides& overrides) {
  std::vector<std::string> merged;
  for (char** entry = environ; *entry != nullptr; ++entry) {
    const std::string name = NameOf(*entry);
    bool overridden = false;
    for (const std::string& o : overrides) overridden |= NameOf(o) == name;
    if (!overridden) merged.emplace_back(*entry);
  }
  for (const std::string& o : overrides) {
    if (o.find('=') != std::string::npos) merged.push_back(o);
  }
  return merged;
}

// The pointers lead into the strings' own buffers, so the strings must outlive them unchanged. The
// null at the end is how the spawn call finds the end of the list.
std::vector<char*> PointersTo(std::vector<std::string>& strings) {
  std::vector<char*> pointers;
  for (std::string& s : strings) pointers.push_back(s.data());
  pointers.push_back(nullptr);
  return pointers;
}

// stdin_fd, stdout_fd: the child's standard input and output, or -1 for
// /dev/null and the log.
pid_t Spawn(const std::vector<std::string>& argv, const EnvOverrides& env,
            const std::string& log_path, int stdin_fd, int stdout_fd) {
  std::vector<std::string> args = argv;
  std::vector<std::string> environment = MergedEnvironment(env);
  const std::string log = log_path.empty() ? "/dev/null" : log_path;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, log.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
  // The child carries these steps out in order. Standard error is tied to the log here, before
  // standard output may move to a pipe below; the other way round, error text would mix into the
  // output being read.
  posix_spawn_file_actions_adddup2(&actions, 1, 2);
  if (stdin_fd >= 0) posix_spawn_file_actions_adddup2(&actions, stdin_fd, 0);
  if (stdout_fd >= 0) posix_spawn_file_actions_adddup2(&actions, stdout_fd, 1);
  pid_t pid = -1;
  const int error = posix_spawnp(&pid, args[0].c_str(), &actions, nullptr, PointersTo(args).data(),
                                 PointersTo(environment).data());
  posix_spawn_file_actions_destroy(&actions);
  return error == 0 ? pid : -1;
}

// Both ends close on exec: the child gets its end through a dup2, which
// clears the flag.
struct Pipe {
  int read = -1;
  int write = -1;
};
// A pipe not wanted and one that could not be opened both come back as -1 at each end, which Spawn
// takes as no redirection and Close passes over.
Pipe OpenPipe(bool wanted) {
  int ends[2];
  if (!wanted || pipe2(ends, O_CLOEXEC) != 0) return {};
  return {ends[0], ends[1]};
}

// Setting -1 makes a second call harmless; otherwise it could close an unrelated file that had
// since been given the same number.
void Close(int& fd) {
  if (fd >= 0) close(fd);
  fd = -1;
}

milliseconds CpuTimeOf(const rusage& usage) {
  const auto time = [](const timeval& t) {
    return milliseconds(t.tv_sec * 1000 + t.tv_usec / 1000);
  };
  return time(usage.ru_utime) + time(usage.ru_stime);
}

// utime and stime, the 14th and 15th fields of /proc/<pid>/stat, in clock
// ticks; the name in parentheses before them may hold blanks.
milliseconds CpuTimeInProc(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  const std::string stat(std::istreambuf_iterator<char>(in), {});
  // The last parenthesis is sought because the name may hold one itself. A file that could not be
  // read has none and gives 0.
  const std::size_t after_name = stat.rfind(')');
  if (after_name == std::string::npos) return milliseconds(0);
  std::istringstream fields(stat.substr(after_name + 1));
  std::string skipped;
  // The text after the name begins with field 3, so eleven fields are passed over and the 14th
  // comes next.
  for (int field = 3; field < 14; ++field) fields >> skipped;
  long long user = 0, system = 0;
  fields >> user >> system;
  // Multiplied before dividing, to keep the fractions of a second: 250 ticks at 100 a second give
  // 2500 ms.
  return milliseconds((user + system) * 1000 / sysconf(_SC_CLK_TCK));
}

// A child ended by a signal gets 128 plus its number, as in a shell: SIGKILL, 9, gives 137.
int ExitCode(int status) {
  return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

// Adds what comes next to `text`; false at end of file or the deadline.
bool ReadMore(int fd, Clock::time_point deadline, std::string& text) {
  const auto left = std::chrono::duration_cast<milliseconds>(deadline - Clock::now());
  pollfd p{.fd = fd, .events = POLLIN, .revents = 0};
  // A negative descriptor is turned away first, as poll would ignore it and wait out the whole
  // time. Poll also returns when the writer has gone; the read below then gives 0, the end of the
  // file.
  if (fd < 0 || left.count() <= 0 || poll(&p, 1, static_cast<int>(left.count())) <= 0) {
    return false;
  }
  char buffer[4096];
  const ssize_t n = read(fd, buffer, sizeof buffer);
  if (n <= 0) return false;
  text.append(buffer, static_cast<std::size_t>(n));
  return true;
}

}  // namespace

Process::Process(const std::vector<std::string>& argv, const EnvOverrides& env,
                 const std::string& log_path, Pipes pipes) {
  Pipe in = OpenPipe(pipes.input);
  Pipe out = OpenPipe(pipes.output);
  pid_ = Spawn(argv, env, log_path, in.read, out.write);
  // The child has its own copies now. If this process kept the writing end of the output open,
  // reading would never come to the end of the file.
  Close(in.read);
  Close(out.write);
  input_ = in.write;
  output_ = out.read;
}

Process::~Process() {
  CloseInput();
  Close(output_);
  if (!Started() || exit_code_) return;
  // Asked first, so that Xvfb takes its socket and lock file with it.
  kill(pid_, SIGTERM);
  if (WaitFor(milliseconds(2000))) return;
  kill(pid_, SIGKILL);
  // SIGKILL cannot be caught, so this wait needs no time limit; it keeps the child from staying
  // behind as a zombie.
  waitpid(pid_, nullptr, 0);
}

std::optional<int> Process::WaitFor(milliseconds timeout) {
  if (!Started() || exit_code_) return exit_code_;
  const auto deadline = Clock::now() + timeout;
  for (;;) {
    int status = 0;
    rusage usage{};
    // The usage is taken along with the status, because the child's entry in /proc is gone once it
    // is reaped.
    if (wait4(pid_, &status, WNOHANG, &usage) == pid_) {
      exit_code_ = ExitCode(status);
      cpu_at_end_ = CpuTimeOf(usage);
      return exit_code_;
    }
    // Looked at after the poll, so a timeout of 0 still asks once.
    if (Clock::now() >= deadline) return std::nullopt;
    SleepFor(milliseconds(10));
  }
}

void Process::Signal(int signal) {
  if (Running()) kill(pid_, signal);
}

// One deadline covers all the reads. Bytes past the newline wait in read_ahead_ for the next call,
// as does an unfinished line when time or output runs out.
std::optional<std::string> Process::ReadLine(milliseconds timeout) {
  const auto deadline = Clock::now() + timeout;
  std::size_t newline;
  while ((newline = read_ahead_.find('\n')) == std::string::npos) {
    if (!ReadMore(output_, deadline, read_ahead_)) return std::nullopt;
  }
  std::string line = read_ahead_.substr(0, newline);
  read_ahead_.erase(0, newline + 1);
  return line;
}

void Process::CloseInput() { Close(input_); }

milliseconds Process::CpuTime() { return Running() ? CpuTimeInProc(pid_) : cpu_at_end_; }

std::optional<long> Process::PeakMemoryKib() const {
  std::ifstream status("/proc/" + std::to_string(pid_) + "/status");
  for (std::string line; std::getline(status, line);) {
    // The tag is six characters long; stol skips the blanks after it and stops at the unit. A
    // process without this line gives nullopt.
    if (line.starts_with("VmHWM:")) return std::stol(line.substr(6));
  }
  return std::nullopt;
}

bool Process::HasMapped(const std::string& name) const {
  std::ifstream maps("/proc/" + std::to_string(pid_) + "/maps");
  for (std::string line; std::getline(maps, line);) {
    // Matches any part of a line, so a library's bare file name finds it under whatever directory
    // it was loaded from.
    if (line.find(name) != std::string::npos) return true;
  }
  return false;
}

ToolResult RunTool(const std::vector<std::string>& argv, const EnvOverrides& env,
                   milliseconds timeout) {
  int out[2];
  if (pipe2(out, O_CLOEXEC) != 0) return {};
  const auto deadline = Clock::now() + timeout;
  const pid_t pid = Spawn(argv, env, "", -1, out[1]);
  // As in the constructor of Process, needed for the loop below to see the end of the output.
  close(out[1]);
  ToolResult result;
  while (pid > 0 && ReadMore(out[0], deadline, result.output)) {
  }
  close(out[0]);
  if (pid <= 0) return result;
  int status = 0;
  while (waitpid(pid, &status, WNOHANG) == 0) {
    // The deadline is the one the reading used. A tool killed here returns the output read so far,
    // with exit_code not set from its status.
    if (Clock::now() >= deadline) {
      kill(pid, SIGKILL);
      waitpid(pid, nullptr, 0);
      return result;
    }
    SleepFor(milliseconds(10));
  }
  result.exit_code = ExitCode(status);
  return result;
}

}  // namespace e2e
