/*
 * Checks a long run of the saver at each yield and each finished pass against what an earlier pass
 * did. AtYield drives it: it watches the planet number, opens a new stretch when that changes, and
 * moves the calls logged since the last yield into the stretch. The step from planet 8 to 9 closes
 * a pass. The first pass is dropped, the second becomes the reference, and later ones are compared
 * with it stretch by stretch. Faults go to the Findings the caller handed in, marked with pass and
 * yield.
 */
#include "tests/soak/show_watch.h"

#include <cstdlib>

namespace orvella::soak {
namespace {

using tk::test::Op;

constexpr std::size_t kFindingsKept = 10;
constexpr int kStarFar = 1020;
// The calls the music's timers cause: they keep their own time, not the
// frames', so a pass may hold one tick more or less than another.
constexpr long kTickSlack = 2;

// Staying on the same number is in order, since a planet lasts for many yields. After 9, and from
// the 0 that planet_ starts with, only 1 may follow. So 3 to 4 and 9 to 1 pass, while 3 to 5 does
// not.
bool Follows(Long before, Long planet) {
  if (planet == before) return true;
  if (before == 9 || before == 0) return planet == 1;
  return planet == before + 1;
}

std::string Describe(const Captions& c) {
  std::string out;
  for (std::size_t i = 0; i < c.texts.size(); ++i) {
    out += (i ? ", " : "") + std::to_string(c.texts[i].size()) + " characters at " +
           std::to_string(c.lefts[i]);
  }
  return out;
}

// The clear of the disc puts out single pixels and blocks where the random
// stars and a planet drew, so their counts vary with the stars.
bool FollowsTheStars(Op op) { return op == Op::kSetPixel || op == Op::kFillBox; }

// The fixed 10 keeps small counts from failing on a few pixels. With then at 400 the margin is 400
// / 20 + 10 = 30, so 370 to 430 pass.
bool Near(long now, long then) { return std::labs(now - then) <= then / 20 + 10; }

// How a stretch differs from the same stretch of the first full pass; empty
// when it does not.
std::string Difference(const Stretch& now, const Stretch& then) {
  auto was = [](const std::string& what, auto a, auto b) {
    return what + " " + std::to_string(a) + ", first full pass " + std::to_string(b);
  };
  // The planet comes first: when the stretches are out of step, the other figures belong to
  // different scenes. Only the first difference is told.
  if (now.planet != then.planet) return was("planet", now.planet, then.planet);
  if (now.yields != then.yields) return was("yields", now.yields, then.yields);
  if (now.virtual_ms != then.virtual_ms) return was("virtual ms", now.virtual_ms, then.virtual_ms);
  for (std::size_t i = 0; i < kOpKinds; ++i) {
    const Op op = Op(i);
    if (FollowsTheStars(op) ? !Near(now.calls[i], then.calls[i]) : now.calls[i] != then.calls[i]) {
      return was(std::string(tk::test::NameOf(op)) + " calls", now.calls[i], then.calls[i]);
    }
  }
  if (!(now.first == then.first)) {
    return "captions at its start " + Describe(now.first) + "; first full pass " +
           Describe(then.first);
  }
  if (!(now.last == then.last)) {
    return "captions at its end " + Describe(now.last) + "; first full pass " + Describe(then.last);
  }
  return {};
}

}  // namespace

// Every fault is counted, but only the first ten keep their words, so a fault repeated at each
// yield cannot make the list grow with the run.
void Findings::Add(std::string what) {
  if (first.size() < kFindingsKept) first.push_back(std::move(what));
  ++count;
}

bool ShowWatch::AtYield() {
  const Long planet = saver_.PlanetNo;
  if (!Follows(planet_, planet)) {
    Fault("planet " + std::to_string(planet) + " after " + std::to_string(planet_));
  }
  // Needs planet_ as the last yield left it, so planet_ is set only further down.
  const bool new_pass = planet == 9 && planet_ == 8;
  if (new_pass) {
    // Must come before passes_ goes up and current_ is emptied: it takes the finished pass from
    // current_ and its number from passes_ + 1.
    ComparePass();
    ++passes_;
    current_ = {};
  }
  // An emptied pass has no stretch yet, so the parade opens the first one of each new pass.
  if (current_.stretches.empty() || current_.stretches.back().planet != planet) {
    current_.stretches.push_back({.planet = planet, .first = CaptionsNow()});
    // The fact lines of planet 8 are still on their labels until the parade
    // puts them out.
    const auto& texts = current_.stretches.back().first.texts;
    if (planet == 9 && (!texts[0].empty() || !texts[1].empty() || !texts[2].empty())) {
      Fault("the parade began with captions " + Describe(current_.stretches.back().first));
    }
  }
  Stretch& stretch = current_.stretches.back();
  // The calls logged before the first yield of a new planet count for the new stretch, not for the
  // one that ended.
  Tally(stretch);
  // Overwritten at each yield, so it ends up holding the captions of the stretch's last yield.
  stretch.last = CaptionsNow();
  planet_ = planet;
  CheckStars();
  CheckTimers();
  return new_pass;
}

void ShowWatch::Tally(Stretch& stretch) {
  for (const tk::test::Call& call : sys_.Log().Calls()) {
    switch (call.op) {
      // Ticks and media calls are summed over the whole pass, because a tick may fall into one
      // stretch in one pass and into its neighbour in another.
      case Op::kTimerTick: ++current_.timer_ticks; break;
      case Op::kTimerEnabled: break;
      case Op::kMciSendString:
      case Op::kMciGetErrorString:
      case Op::kWaveOutGetNumDevs:
      case Op::kPlaySound: ++current_.media_calls; break;
      default: ++stretch.calls[static_cast<std::size_t>(call.op)];
    }
  }
  // Comes after the loop has read the log; a call left in it would be counted again at the next
  // yield.
  sys_.Log().Clear();
  ++stretch.yields;
  stretch.virtual_ms += sys_.NowMs() - last_ms_;
  last_ms_ = sys_.NowMs();
}

void ShowWatch::ComparePass() {
  // At the first step from 8 to 9 this is 1 and nothing is kept. At the second it is 2 and the
  // pass is copied as the reference, before AtYield empties current_.
  const long pass = passes_ + 1;
  if (pass < 2) return;
  if (pass == 2) {
    reference_ = current_;
    return;
  }
  const auto& now = current_.stretches;
  const auto& then = reference_.stretches;
  if (now.size() != then.size()) {
    Fault(std::to_string(now.size()) + " stretches, first full pass " +
          std::to_string(then.size()));
  }
  // With unequal counts the stretches both passes have are still compared, which shows where they
  // parted.
  for (std::size_t i = 0; i < std::min(now.size(), then.size()); ++i) {
    const std::string difference = Difference(now[i], then[i]);
    if (!difference.empty()) Fault("planet " + std::to_string(now[i].planet) + ": " + difference);
  }
  if (std::labs(current_.timer_ticks - reference_.timer_ticks) > kTickSlack) {
    Fault(std::to_string(current_.timer_ticks) + " timer ticks, first full pass " +
          std::to_string(reference_.timer_ticks));
  }
  // A disc's track ends fall at other points of each pass; the polls do not.
  const long slack = reference_.media_calls / 50 + 10;
  if (std::labs(current_.media_calls - reference_.media_calls) > slack) {
    Fault(std::to_string(current_.media_calls) + " media calls, first full pass " +
          std::to_string(reference_.media_calls));
  }
}

void ShowWatch::CheckStars() {
  const Long disc = saver_.DiscSize;
  // Stars are counted from 1, and slot 0 is not looked at.
  for (Long i = 1; i <= saver_.StarCount; ++i) {
    const auto at = static_cast<std::size_t>(i);
    const Long x = saver_.StarX[at], y = saver_.StarY[at], z = saver_.StarZ[at];
    const Long sx = saver_.StarSX[at], sy = saver_.StarSY[at];
    // Positions are whole hundreds, and the upper end lies one step nearer than the lower: with a
    // disc of 100, from -10000 to 9900.
    const bool placed = x % 100 == 0 && y % 100 == 0 && x >= -100 * disc && x <= 100 * (disc - 1) &&
                        y >= -100 * disc && y <= 100 * (disc - 1);
    const bool deep = z >= 0 && z <= kStarFar;
    // Far off the disc only by the second projection of a reset star.
    const bool projected =
        sx >= -101 * disc && sx <= 101 * disc && sy >= -101 * disc && sy <= 101 * disc;
    if (!placed || !deep || !projected) {
      Fault("star " + std::to_string(i) + " at " + std::to_string(x) + ", " + std::to_string(y) +
            ", " + std::to_string(z) + " on " + std::to_string(sx) + ", " + std::to_string(sy));
      // One star per yield is enough; a fault shared by all the stars would otherwise use up the
      // kept findings at once.
      return;
    }
  }
}

void ShowWatch::CheckStarSlots() {
  if (saver_.StarCount != 150 || saver_.StarSpeed != 6) {
    Fault(std::to_string(saver_.StarCount) + " stars at speed " + std::to_string(saver_.StarSpeed));
  }
  // Runs up to kStarSlots itself, as the slots count from 1. With 150 stars it starts at 151. A
  // slot counts as untouched while all five of its values are zero.
  for (std::size_t i = static_cast<std::size_t>(saver_.StarCount) + 1; i <= kStarSlots; ++i) {
    if (saver_.StarX[i] || saver_.StarY[i] || saver_.StarZ[i] || saver_.StarSX[i] ||
        saver_.StarSY[i]) {
      Fault("star slot " + std::to_string(i) + " beyond the count was written");
      return;
    }
  }
}

void ShowWatch::CheckTimers() {
  if (saver_.Timer1->Enabled() != timers_.timer1 || saver_.Timer2->Enabled() != timers_.timer2) {
    Fault(std::string("Timer1 ") + (saver_.Timer1->Enabled() ? "on" : "off") + ", Timer2 " +
          (saver_.Timer2->Enabled() ? "on" : "off"));
  }
}

Captions ShowWatch::CaptionsNow() const {
  Captions c;
  for (std::size_t i = 0; i < c.texts.size(); ++i) {
    c.texts[i] = saver_.Planet_Msg[i]->Caption();
    c.lefts[i] = saver_.Planet_Msg[i]->Left();
  }
  return c;
}

// Inside ComparePass passes_ has not gone up yet, so the number named is that of the pass just
// finished.
void ShowWatch::Fault(const std::string& what) {
  findings_.Add("pass " + std::to_string(passes_ + 1) + ", yield " + std::to_string(sys_.Yields()) +
                ": " + what);
}

}  // namespace orvella::soak
