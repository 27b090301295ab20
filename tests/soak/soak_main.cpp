// The saver's main loop for hours of virtual time, with every scene, both
// DataMode values and every kind of music, and what it held as it ran:
//
//   orvella_soak [--hours N]   (24 by default; a fraction is taken)
//
// Prints one line of figures for each run and the faults found; ends with 1
// when there were any.
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "tests/soak/soak_run.h"

namespace {

using orvella::soak::Figures;

void PrintHeader() {
  std::printf(
      "%-18s %6s %9s %7s %6s | %9s %9s %9s | %7s %7s %7s | %9s %9s | %5s %5s | %9s %9s | %5s %5s | "
      "%6s %6s %6s %4s\n",
      "case", "passes", "frames", "hours", "run", "new/del", "new/del", "new/del", "blocks",
      "blocks", "blocks", "malloc", "malloc", "log", "log", "RSS", "RSS", "handl", "handl",
      "cursor", "heard", "starts", "bad");
  std::printf(
      "%-18s %6s %9s %7s %6s | %9s %9s %9s | %7s %7s %7s | %9s %9s | %5s %5s | %9s %9s | %5s %5s | "
      "%6s %6s %6s %4s\n",
      "", "", "", "virtual", "s", "B 1st", "B last", "B most", "1st", "last", "most", "B 1st",
      "B last", "1st", "most", "kB 1st", "kB last", "1st", "last", "end", "%", "", "");
}

void Print(const char* name, const Figures& f) {
  const double heard =
      f.virtual_hours > 0 ? 100.0 * double(f.heard_ms) / (f.virtual_hours * 3.6e6) : 0;
  std::printf(
      "%-18s %6ld %9ld %7.2f %6.0f | %9zu %9zu %9zu | %7zu %7zu %7zu | %9zu %9zu | %5zu %5zu | "
      "%9ld %9ld | %5lld %5lld | %6d %6.2f %6ld %4ld\n",
      name, f.passes, f.yields, f.virtual_hours, f.run_seconds, f.heap_first, f.heap_last,
      f.heap_most, f.blocks_first, f.blocks_last, f.blocks_most, f.malloc_first, f.malloc_last,
      f.log_first, f.log_most, f.rss_kb_first, f.rss_kb_last,
      static_cast<long long>(f.handles_first), static_cast<long long>(f.handles_last),
      f.cursor_after, heard, f.starts, f.findings.count);
  std::fflush(stdout);
}

}  // namespace

int main(int argc, char** argv) {
  double hours = 24;
  for (int i = 1; i < argc; ++i) {
    if (std::strcmp(argv[i], "--hours") == 0 && i + 1 < argc) {
      hours = std::atof(argv[++i]);
    } else {
      std::fprintf(stderr, "usage: %s [--hours N]\n", argv[0]);
      return 2;
    }
  }
  PrintHeader();
  long faults = 0;
  std::vector<std::pair<std::string, std::vector<std::string>>> found;
  for (const auto& c : orvella::soak::SoakCases()) {
    const std::string name = std::string(c.DataMode == 1 ? "Facts_" : "NoFacts_") + c.name;
    const Figures f = orvella::soak::Soak(c, hours);
    Print(name.c_str(), f);
    faults += f.findings.count;
    if (f.findings.count) found.emplace_back(name, f.findings.first);
  }
  for (const auto& [name, first] : found) {
    for (const auto& what : first) std::printf("%s: %s\n", name.c_str(), what.c_str());
  }
  std::printf("%s\n", faults ? "FAULTS FOUND" : "flat: no faults");
  return faults ? 1 : 0;
}
