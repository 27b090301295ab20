// One long run of the saver's main loop on the test backend, with the music
// module on a scripted drive and decoder, for a number of hours of virtual
// time; and the figures it ends with. Memory, the recorder and the backend's
// handles are taken at the end of every pass and must stay where the first
// full pass (the first with a parade) left them.
#pragma once

#include <cstddef>
#include <vector>

#include "tests/soak/show_watch.h"

namespace orvella::soak {

struct SoakCase {
  const char* name;
  Integer DataMode;
  Integer BgmKind;
  Integer BgmRepeat;
  const char16_t* BgmFile;
};

// Both DataMode values with every kind of music.
const std::vector<SoakCase>& SoakCases();

struct Figures {
  long passes = 0;
  long yields = 0;
  double virtual_hours = 0;
  double run_seconds = 0;
  // At the end of the first full pass, at the end of the last, and the most
  // at the end of any after the first full one.
  std::size_t heap_first = 0, heap_last = 0, heap_most = 0;  // bytes through new
  std::size_t blocks_first = 0, blocks_last = 0, blocks_most = 0;
  std::size_t malloc_first = 0, malloc_last = 0;  // malloc's own figure
  std::size_t log_first = 0, log_most = 0;        // the recorder's capacity
  long rss_kb_first = 0, rss_kb_last = 0;
  tk::Handle handles_first = 0, handles_last = 0;  // the newest handle
  int cursor_after = 0;
  long long heard_ms = 0;
  long starts = 0;
  bool ended = false;
  Findings findings;
};

Figures Soak(const SoakCase& with, double hours);

}  // namespace orvella::soak
