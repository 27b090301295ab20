#include "tests/soak/soak_run.h"

#include <malloc.h>

#include <chrono>
#include <fstream>
#include <memory>

#include "music/background_music.h"
#include "scene/saver_events.h"
#include "scene/saver_window.h"
#include "tests/soak/live_heap.h"
#include "tests/soak/scripted_music.h"
#include "toolkit/test/recorded_args.h"
#include "toolkit/test/test_multimedia.h"

namespace orvella::soak {
namespace {

using tk::test::Op;

// The data display's frames and the main loop's own yield do not sleep; on
// a real screen each takes about what a frame of 50 per second does. The
// backend's clock charges them that, so that the music's timers run through
// them as they would there.
constexpr long long kUnpacedFrameUs = 20'000;
// What the last reply of a query and the captions' copies may hold at the
// end of one pass more than at another.
constexpr std::size_t kHeapSlack = 512;
constexpr std::size_t kBlockSlack = 4;
// A scripted disc or file is silent only between its end and the next poll.
constexpr double kLeastHeard = 0.98;

long ResidentKb() {
  long pages = 0, resident = 0;
  std::ifstream("/proc/self/statm") >> pages >> resident;
  return resident * 4;
}

// Big blocks are mapped on their own, and which are depends on what was freed
// before; both count. Blocks freed into the allocator's caches count too, so
// this is for the record; the check is on what new and delete counted.
std::size_t MallocInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

TimersOn TimersFor(const SoakCase& with) {
  const tk::Text file = with.BgmFile;
  return {.timer1 = with.BgmKind == 2 && FileEndsIn(file, u"MP3"), .timer2 = with.BgmKind == 1};
}

bool Audible(const SoakCase& with) { return TimersFor(with).timer1 || TimersFor(with).timer2; }

// Takes the figures at the end of a pass and holds them to the first full one.
void AtPassEnd(tk::test::TestSystem& sys, ShowWatch& watch, Figures& f) {
  watch.CheckStarSlots();
  f.passes = watch.Passes();
  const LiveHeap live = LiveAllocations();
  f.heap_last = live.bytes;
  f.blocks_last = live.blocks;
  f.malloc_last = MallocInUse();
  f.rss_kb_last = ResidentKb();
  f.handles_last = sys.LastHandle();
  const std::size_t log = sys.Log().Calls().capacity();
  if (f.passes == 2) {
    f.heap_first = f.heap_most = f.heap_last;
    f.blocks_first = f.blocks_most = f.blocks_last;
    f.malloc_first = f.malloc_last;
    f.log_first = f.log_most = log;
    f.rss_kb_first = f.rss_kb_last;
    f.handles_first = f.handles_last;
  } else if (f.passes > 2) {
    f.heap_most = std::max(f.heap_most, f.heap_last);
    f.blocks_most = std::max(f.blocks_most, f.blocks_last);
    f.log_most = std::max(f.log_most, log);
    const std::string pass = "end of pass " + std::to_string(f.passes) + ": ";
    if (f.heap_last > f.heap_first + kHeapSlack) {
      f.findings.Add(pass + std::to_string(f.heap_last) + " bytes in use, first full pass " +
                     std::to_string(f.heap_first));
    }
    if (f.blocks_last > f.blocks_first + kBlockSlack) {
      f.findings.Add(pass + std::to_string(f.blocks_last) + " blocks in use, first full pass " +
                     std::to_string(f.blocks_first));
    }
    if (log > f.log_first)
      f.findings.Add(pass + "the recorder holds room for " + std::to_string(log) + " calls");
    if (f.handles_last != f.handles_first) {
      f.findings.Add(pass + "handle " + std::to_string(f.handles_last) + " given out");
    }
  }
  if (sys.CursorCount() != -1) {
    f.findings.Add("end of pass " + std::to_string(f.passes) + ": cursor count " +
                   std::to_string(sys.CursorCount()));
  }
}

// What the unload left: the cursor shown again, no device open, no timer on,
// a WAV stopped.
void CheckTheEnd(tk::test::TestSystem& sys, const Saver& saver, ScriptedMusic& device,
                 const SoakCase& with, Figures& f) {
  f.cursor_after = sys.CursorCount();
  if (!f.ended) f.findings.Add("the key did not end the program");
  if (f.cursor_after != 0)
    f.findings.Add("cursor count " + std::to_string(f.cursor_after) + " at the end");
  if (device.OpenDevices() != 0 || device.MostOpenDevices() > 1) {
    f.findings.Add(std::to_string(device.OpenDevices()) + " devices open at the end, at most " +
                   std::to_string(device.MostOpenDevices()));
  }
  if (device.UnknownCommands() != 0) {
    f.findings.Add(std::to_string(device.UnknownCommands()) + " commands the device did not know");
  }
  if (saver.Timer1->Enabled() || saver.Timer2->Enabled()) f.findings.Add("a timer on at the end");
  const tk::Text file = with.BgmFile;
  if (with.BgmKind == 2 && FileEndsIn(file, u"WAV")) {
    const auto sounds = sys.Log().Only(Op::kPlaySound);
    const bool stopped = !sounds.empty() && sounds.back().As<tk::test::PlaySoundArgs>().named == 0;
    if (!stopped) f.findings.Add("the wave was not stopped");
  }
  const double heard = double(f.heard_ms) / (f.virtual_hours * 3'600'000);
  if (Audible(with) && heard < kLeastHeard) {
    f.findings.Add("sound heard " + std::to_string(100 * heard) + "% of the time");
  }
}

}  // namespace

const std::vector<SoakCase>& SoakCases() {
  static const std::vector<SoakCase> cases = [] {
    const SoakCase music[] = {
        {"NoMusic", 0, 0, 0, u""},
        {"CdWholeDisc", 0, 1, 0, u""},
        {"CdTrack2", 0, 1, 2, u""},
        {"Mp3", 0, 2, 0, u"/home/viewer/my music/tour.mp3"},
        {"Wav", 0, 2, 0, u"/home/viewer/my music/tour.wav"},
    };
    std::vector<SoakCase> all;
    for (const Integer data_mode : {0, 1}) {
      for (SoakCase c : music) {
        c.DataMode = data_mode;
        all.push_back(c);
      }
    }
    return all;
  }();
  return cases;
}

Figures Soak(const SoakCase& with, double hours) {
  const auto started = std::chrono::steady_clock::now();
  Figures f;
  tk::test::TestSystem sys;
  tk::test::TestMultimedia media{sys};
  ScriptedMusic device(sys, media);
  Settings settings{.DataMode = with.DataMode,
                    .BgmKind = with.BgmKind,
                    .BgmRepeat = with.BgmRepeat,
                    .BgmFile = with.BgmFile};
  Orvella_Ball_BGM music(media, settings);
  // As start-up does for /s, before it loads the window.
  sys.ShowCursor(false);
  auto saver = std::make_unique<Saver>(sys, settings, music);
  ShowWatch watch(sys, *saver, TimersFor(with), f.findings);
  const long long until_ms = static_cast<long long>(hours * 3'600'000);
  long long last_ms = -1;
  sys.OnEveryYield([&](long yield) {
    if (sys.NowMs() == last_ms) sys.Spend(kUnpacedFrameUs);
    last_ms = sys.NowMs();
    if (!watch.AtYield()) return;
    AtPassEnd(sys, watch, f);
    if (sys.NowMs() >= until_ms) sys.AtYield(yield, {.kind = tk::test::Input::Kind::kKey});
  });
  try {
    LoadSaverWindow(*saver);
  } catch (const tk::test::ProgramEnded&) {
    f.ended = true;
  }
  f.yields = sys.Yields();
  f.virtual_hours = double(sys.NowMs()) / 3'600'000;
  f.heard_ms = device.HeardMs();
  f.starts = device.Starts();
  CheckTheEnd(sys, *saver, device, with, f);
  f.run_seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  return f;
}

}  // namespace orvella::soak
