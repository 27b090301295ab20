// A thread that does the devices' slow work (opening files and drives,
// loading the sound libraries, joining readers) in the order it is asked
// for, so that whoever asks goes on at once.
#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace tk::mci {

class Worker {
 public:
  Worker();
  // Does what was asked before it, then ends.
  ~Worker();
  Worker(const Worker&) = delete;
  Worker& operator=(const Worker&) = delete;

  void Post(std::function<void()> task);

 private:
  void Run(std::stop_token stop);

  std::mutex mutex_;
  std::condition_variable_any wake_;
  std::deque<std::function<void()>> tasks_;
  std::jthread thread_;  // last: it starts once the queue is there
};

}  // namespace tk::mci
