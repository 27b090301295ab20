// The saver window Orvella_S: its controls and all the state its scenes share,
// in one struct that lives as long as the window. The scenes are free
// procedures over it, one file each.
#pragma once

#include <array>
#include <vector>

#include "music/music.h"
#include "scene/drawn_on_disc.h"
#include "settings/settings.h"
#include "toolkit/numeric.h"
#include "toolkit/toolkit.h"

namespace orvella {

using num::Boolean;
using num::Double;
using num::Integer;
using num::Long;
using num::Single;

// One square of the shimmer of the data display.
struct TileRec {
  Single X = 0;
  Single Y = 0;
  Single JitterX = 0;
  Single JitterY = 0;
};

// Tiles(0 To T, 0 To T), the first index the column.
class TileTable {
 public:
  void Resize(Long bound);  // a bound below 0 leaves the table empty
  Long Bound() const { return bound_; }
  TileRec& operator()(Long column, Long row) {
    return cells_[static_cast<std::size_t>(column) * static_cast<std::size_t>(bound_ + 1) +
                  static_cast<std::size_t>(row)];
  }

 private:
  Long bound_ = -1;
  std::vector<TileRec> cells_;
};

// PlanetText(0 To 8, 0 To 2): name, first and second fact line of each planet.
using PlanetTextTable = std::array<std::array<tk::Text, 3>, 9>;

// The remembered first position of one mouse-move handler.
struct FirstMove {
  Single FirstX = 0;
  Single FirstY = 0;
  Boolean FirstSeen = num::kFalse;
};

constexpr int kStarSlots = 500;  // the star arrays run 1 to 500

struct Saver {
  Saver(tk::System& system, const Settings& settings, Music& music)
      : sys(system), gdi(system.Graphics()), settings(settings), music(music) {}

  tk::System& sys;
  tk::Gdi& gdi;
  const Settings& settings;
  Music& music;

  // Controls of the form.
  tk::Form* form = nullptr;
  tk::PictureBox* Display = nullptr;
  tk::PictureBox* Pic_Space = nullptr;
  std::array<tk::PictureBox*, 9> Pic_Orgn{};  // 1 to 8
  tk::PictureBox* Master = nullptr;
  std::array<tk::Label*, 3> Planet_Msg{};
  tk::Timer* Timer1 = nullptr;
  tk::Timer* Timer2 = nullptr;

  // State of the form.
  Long ScreenW = 0;
  Long ScreenH = 0;
  Long DiscSize = 0;
  tk::Hrgn DiscRegion = 0;
  Boolean Running = num::kFalse;
  Long PlanetNo = 0;
  Long ParadeNo = 0;
  Long LoopI = 0;
  Long LoopJ = 0;
  Long SpriteW = 0;
  Long SpriteH = 0;
  Single GrowW = 0;
  Single GrowH = 0;
  Single FrameT = 0;
  Integer FlyDir = 0;
  Single SrcW = 0;
  Single SrcH = 0;
  Double ZoomW = 0;
  Double ZoomH = 0;
  Double FlyX = 0;
  std::array<Long, kStarSlots + 1> StarX{};
  std::array<Long, kStarSlots + 1> StarY{};
  std::array<Long, kStarSlots + 1> StarZ{};
  std::array<Long, kStarSlots + 1> StarSX{};
  std::array<Long, kStarSlots + 1> StarSY{};
  Long StarCount = 0;
  Integer StarSpeed = 0;
  Integer StarI = 0;
  PlanetTextTable PlanetText{};
  TileTable Tiles;
  // What the frames drew since the disc was last cleared: at most one step
  // of the stars' pixels and the pictures' blocks.
  DrawnOnDisc drawn{kStarSlots};

  // Shared with the data display; set by the arrival.
  Integer ShimmerX = 0;
  Integer ShimmerY = 0;
  // Receives the results of the drawing and window calls; never examined.
  Long ApiResult = 0;

  // The private records of the form's and the disc's mouse-move handlers.
  FirstMove FormMove;
  FirstMove DisplayMove;
};

}  // namespace orvella
