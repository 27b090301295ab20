// What a long run of the saver is checked for. At every yield: the planets in
// their order, the stars within their ranges, the timers on or off as the
// music needs them. Pass by pass: every stretch of the tour (one planet's
// cycle, the parade) makes the same calls (those that follow the random stars
// within a twentieth), takes the same time and leaves the captions as it did
// in the first full pass, the first with a parade. The
// log is tallied and cleared at every yield, so that no history piles up.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "scene/saver.h"
#include "toolkit/test/test_system.h"

namespace orvella::soak {

// Faults found, the first few in words.
struct Findings {
  void Add(std::string what);
  long count = 0;
  std::vector<std::string> first;
};

constexpr std::size_t kOpKinds = static_cast<std::size_t>(tk::test::Op::kNote) + 1;

struct Captions {
  std::array<tk::Text, 3> texts;
  std::array<float, 3> lefts{};
  bool operator==(const Captions&) const = default;
};

// The yields of one planet number in a row.
struct Stretch {
  Long planet = 0;
  long yields = 0;
  long long virtual_ms = 0;
  std::array<long, kOpKinds> calls{};  // the scene's calls, by kind
  Captions first;
  Captions last;
};

// From one parade to the next; the first pass has none.
struct Pass {
  std::vector<Stretch> stretches;
  long timer_ticks = 0;
  long media_calls = 0;
};

struct TimersOn {
  bool timer1 = false;
  bool timer2 = false;
};

class ShowWatch {
 public:
  ShowWatch(tk::test::TestSystem& sys, const Saver& saver, TimersOn timers, Findings& findings)
      : sys_(sys), saver_(saver), timers_(timers), findings_(findings) {}

  // At the start of every yield. True when this yield begins a new pass, the
  // one before it complete.
  bool AtYield();
  // Passes complete so far.
  long Passes() const { return passes_; }
  // Once the stars are past their first pass: the slots beyond the count
  // untouched, the count and the speed as set up.
  void CheckStarSlots();

 private:
  void Tally(Stretch& stretch);
  void CheckPlanetOrder(Long planet);
  void CheckStars();
  void CheckTimers();
  void ComparePass();
  Captions CaptionsNow() const;
  void Fault(const std::string& what);

  tk::test::TestSystem& sys_;
  const Saver& saver_;
  TimersOn timers_;
  Findings& findings_;
  Long planet_ = 0;
  long long last_ms_ = 0;
  long passes_ = 0;
  Pass current_;
  Pass reference_;
};

}  // namespace orvella::soak
