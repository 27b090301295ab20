#include "key_latency.h"

#include <algorithm>
#include <chrono>
#include <optional>

#include "program.h"
#include "window_end.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

// Looked at every millisecond: Process's own wait looks every 10.
bool ProcessEnds(Process& saver, milliseconds timeout) {
  return WaitUntil(
      timeout, [&] { return saver.WaitFor(milliseconds(0)).has_value(); }, milliseconds(1));
}

// The key comes `late` further into a frame than at a try without.
std::optional<double> MillisecondsToEnd(const VirtualDisplay& display, Process& saver,
                                        milliseconds late, Ending ending,
                                        milliseconds ends_on_input) {
  if (!WaitForSaverWindow(display, saver)) return std::nullopt;
  const std::vector<std::string> windows = SaverWindows(display);
  if (windows.empty()) return std::nullopt;
  WindowEnd window(display, windows.front());
  // Well into the arrival's first frames, which are stars alone; the key is
  // to come `late` further into a frame, a moment set by time alone.
  SleepFor(milliseconds(1500) + late);
  if (!Xdotool(display, {"key", "--delay", "0", "x"})) return std::nullopt;
  const Clock::time_point sent = Clock::now();
  const bool ended =
      ending == Ending::kWindow ? window.Wait(ends_on_input) : ProcessEnds(saver, ends_on_input);
  if (!ended) return std::nullopt;
  return std::chrono::duration<double, std::milli>(Clock::now() - sent).count();
}

}  // namespace

std::vector<double> KeyToEndTimes(const VirtualDisplay& display, int tries, const SaverStart& start,
                                  Ending ending, milliseconds ends_on_input) {
  std::vector<double> times;
  for (int i = 0; i < tries; ++i) {
    Process* saver = start(i);
    // Spread across one frame's pause.
    const milliseconds late(i * 50 / tries);
    const std::optional<double> time =
        saver ? MillisecondsToEnd(display, *saver, late, ending, ends_on_input) : std::nullopt;
    if (!time) return {};
    times.push_back(*time);
  }
  std::sort(times.begin(), times.end());
  return times;
}

}  // namespace e2e
