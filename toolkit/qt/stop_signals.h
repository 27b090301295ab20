// SIGTERM, SIGINT and SIGHUP, turned from interruptions into a call made in
// the event loop: the signal handler only writes a byte to a pipe, and a
// socket notifier on the pipe calls back in the next yield, where the program
// may clean up as it does for any other close.
#pragma once

#include <functional>
#include <memory>

#include <QSocketNotifier>

namespace tk::qt {

class StopSignals {
 public:
  // One at a time in a process: the signals have one handler each.
  explicit StopSignals(std::function<void()> on_stop);
  ~StopSignals();
  StopSignals(const StopSignals&) = delete;
  StopSignals& operator=(const StopSignals&) = delete;

 private:
  void Drain();

  int pipe_[2] = {-1, -1};
  std::unique_ptr<QSocketNotifier> notifier_;
  std::function<void()> on_stop_;
};

}  // namespace tk::qt
