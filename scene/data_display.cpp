#include "scene/data_display.h"

#include <algorithm>

#include "scene/frame.h"
#include "scene/saver_window.h"
#include "scene/scenes.h"

namespace orvella {
namespace {

constexpr Single kJitter = 0.01f;

// Every square lands at its place or one pixel right and/or lower, each with
// an even chance: the jitter lies in [-0.01, 1.01) and rounding does the rest.
// Of a square beyond the picture only the part inside it is copied; the rest
// of the disc keeps its stars. A square wholly beyond it would copy nothing
// and is left out, after its two numbers are drawn and kept all the same, so
// that the random sequence and the table stay what they are.
void ShimmerTile(Saver& s, TileRec& tile, Long picture_w, Long picture_h) {
  tile.X = static_cast<Single>(16 * s.LoopI);
  tile.Y = static_cast<Single>(16 * s.LoopJ);
  tile.JitterX = RandomBetween(s.sys, -kJitter, kJitter);
  tile.JitterY = RandomBetween(s.sys, -kJitter, kJitter);
  if (16 * s.LoopI >= picture_w || 16 * s.LoopJ >= picture_h) return;
  const auto x = num::RoundToLong(num::Extended(Single(s.ShimmerX)) + tile.X + tile.JitterX);
  const auto y = num::RoundToLong(num::Extended(Single(s.ShimmerY)) + tile.Y + tile.JitterY);
  CopyOntoDisc(s, x, y, 16, 16, *s.Master, 16 * s.LoopI, 16 * s.LoopJ);
}

// The two fact lines move as one; the scene ends once the second has left
// the screen on the left.
bool MoveTicker(Saver& s) {
  tk::Label& first = *s.Planet_Msg[1];
  tk::Label& second = *s.Planet_Msg[2];
  first.SetLeft(first.Left() - 2);
  second.SetLeft(second.Left() - 2);
  return num::ToSingle(num::Extended(second.Width()) + second.Left()) < 0;
}

// Each frame lasts at least a sixtieth of a second, so that the fact lines
// crawl at a readable 120 pixels a second however fast the squares are drawn.
// The frames keep to one schedule, so the whole-millisecond sleeps even out;
// a frame that overruns keeps its own time and the next is not hurried.
class FramePacer {
 public:
  explicit FramePacer(tk::System& sys) : sys_(sys), deadline_(sys.Microseconds() + kFrameUs) {}

  void WaitForFrameEnd() {
    const std::int64_t now = sys_.Microseconds();
    if (now >= deadline_) {
      deadline_ = now + kFrameUs;
      return;
    }
    sys_.Sleep(static_cast<int>((deadline_ - now + 999) / 1000));
    deadline_ += kFrameUs;
  }

 private:
  static constexpr std::int64_t kFrameUs = 1'000'000 / 60;
  tk::System& sys_;
  std::int64_t deadline_;
};

}  // namespace

Single RandomBetween(tk::System& sys, Single lo, Single hi) {
  const num::Extended r = sys.Rnd();
  return num::ToSingle(lo + r * (num::Extended(hi) - lo + 1));
}

void ShimmerFrame(Saver& s) {
  // The table was sized from the same disc; the bound is kept to it all the same.
  const Long bound = std::min(TileBound(s.DiscSize), s.Tiles.Bound());
  const Long picture_w = s.Master->Width();
  const Long picture_h = s.Master->Height();
  for (s.LoopI = 0; s.LoopI <= bound; ++s.LoopI) {
    for (s.LoopJ = 0; s.LoopJ <= bound; ++s.LoopJ) {
      ShimmerTile(s, s.Tiles(s.LoopI, s.LoopJ), picture_w, picture_h);
    }
  }
}

void DataDisplay(Saver& s) {
  s.Display->SetAutoRedraw(false);
  FramePacer pacer(s.sys);
  while (true) {
    ShimmerFrame(s);
    s.sys.DoEvents();
    pacer.WaitForFrameEnd();
    if (MoveTicker(s)) break;
  }
}

}  // namespace orvella
