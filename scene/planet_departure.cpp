#include <algorithm>

#include "scene/frame.h"
#include "scene/scenes.h"
#include "scene/star_field.h"

namespace orvella {
namespace {

// Frame k adds about k/400 of the picture's size, so the planet grows ever
// faster; the sum is taken in extended precision, as the growth always was.
void Grow(Saver& s) {
  const auto grow = [&s](Single factor, Long size) {
    return num::RoundToLong(num::Extended(factor) * num::Extended(s.FrameT) + size);
  };
  s.SpriteW = grow(s.GrowW, s.SpriteW);
  s.SpriteH = grow(s.GrowH, s.SpriteH);
}

void DrawPlanet(Saver& s, tk::PictureBox& picture) {
  const Long y = num::RoundToLong(double(s.DiscSize - s.SpriteH) / 2);
  const num::Extended centred = double(s.DiscSize - s.SpriteW) / 2;
  const num::Extended shift = num::Extended(s.FrameT) * 20;
  Long x;
  if (s.FlyDir == 0) {
    x = num::RoundToLong(centred - shift);
  } else if (s.FlyDir == 1) {
    x = num::RoundToLong(centred + shift);
  } else {
    return;
  }
  StretchOntoDisc(s, x, y, s.SpriteW, s.SpriteH, picture, picture.Width(), picture.Height());
}

}  // namespace

void PlanetDeparture(Saver& s) {
  tk::PictureBox& picture = *s.Pic_Orgn[s.PlanetNo];
  s.Display->SetAutoRedraw(true);
  s.Planet_Msg[0]->SetCaption(u"");
  s.SpriteW = picture.Width();
  s.SpriteH = picture.Height();
  s.FrameT = 0;
  s.GrowW = num::ToSingle(picture.Width() / 400.0L);
  s.GrowH = num::ToSingle(picture.Height() / 400.0L);
  s.sys.Randomize();
  s.FlyDir = static_cast<Integer>(num::Floor(s.sys.Rnd() * 2.0f));
  s.ApiResult = s.gdi.SetStretchBltMode(s.Display->DeviceContext(), tk::kColorOnColor);
  while (true) {
    s.FrameT = s.FrameT + 1;
    Grow(s);
    ClearDisc(s);
    StarFieldStep(s, kStarsApproach);
    DrawPlanet(s, picture);
    s.Display->Refresh();
    s.sys.DoEvents();
    if (s.FrameT > 40) break;
    s.sys.Sleep(50);
  }
  // Covers the whole disc, on a portrait screen too, where the disc is wider
  // than the screen; the next arrival's first frame shows it.
  s.Display->FillBox(0, 0, std::max(s.ScreenW, s.DiscSize), std::max(s.ScreenH, s.DiscSize),
                     tk::Rgb(0, 0, 0));
}

}  // namespace orvella
