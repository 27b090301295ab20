#include "scene/frame.h"
#include "scene/scenes.h"
#include "scene/star_field.h"

namespace orvella {
namespace {

// The galaxy at LoopI / 400 of its size, centred; the step is a Single.
void SpaceFrame(Saver& s, Integer star_mode) {
  s.ZoomW = double(num::ToSingle(s.SrcW / 400.0L)) * s.LoopI;
  s.ZoomH = double(num::ToSingle(s.SrcH / 400.0L)) * s.LoopI;
  ClearDisc(s);
  StarFieldStep(s, star_mode);
  DrawZoomed(s, *s.Pic_Space);
  ShowFrameAndSleep(s);
}

void ZoomSpace(Saver& s) {
  s.SrcW = static_cast<Single>(s.Pic_Space->Width());
  s.SrcH = static_cast<Single>(s.Pic_Space->Height());
  s.ApiResult = s.gdi.SetStretchBltMode(s.Display->DeviceContext(), tk::kColorOnColor);
  for (s.LoopI = 1; s.LoopI <= 399; s.LoopI += 2) SpaceFrame(s, kStarsApproach);
  for (s.LoopI = 400; s.LoopI >= 4; s.LoopI -= 4) SpaceFrame(s, kStarsRecede);
}

void StarsOnly(Saver& s, Integer star_mode) {
  for (s.LoopI = 1; s.LoopI <= 100; ++s.LoopI) {
    ClearDisc(s);
    StarFieldStep(s, star_mode);
    ShowFrameAndSleep(s);
  }
}

void DrawFlyingPlanet(Saver& s, tk::PictureBox& picture) {
  const double centred = double(s.DiscSize - s.SpriteW) / 2;
  const Long x = num::RoundToLong(s.FlyDir == 0 ? centred - s.FlyX : centred + s.FlyX);
  const Long y = num::RoundToLong(double(s.DiscSize - s.SpriteH) / 2);
  StretchOntoDisc(s, x, y, s.SpriteW, s.SpriteH, picture, picture.Width(), picture.Height());
}

// From twice its size just outside the disc's square towards the centre,
// shrinking to a dot. The size is rounded again every frame, so a 280-pixel
// picture (a step just below 5.6) falls by 6 and runs out after 94 frames.
void FlyPlanet(Saver& s) {
  tk::PictureBox& picture = *s.Pic_Orgn[s.ParadeNo];
  s.Planet_Msg[0]->SetCaption(s.PlanetText[s.ParadeNo][0]);
  s.FlyDir = static_cast<Integer>(num::Floor(2 * s.sys.Rnd()));
  s.SpriteW = num::RoundToLong(2.0 * picture.Width());
  s.SpriteH = num::RoundToLong(2.0 * picture.Height());
  s.FlyX = double(s.SpriteW + s.DiscSize) / 2;
  s.ZoomW = s.FlyX / 100;
  s.GrowW = num::ToSingle(s.SpriteW / 100.0L);
  s.GrowH = num::ToSingle(s.SpriteH / 100.0L);
  for (s.LoopI = 1; s.LoopI <= 100; ++s.LoopI) {
    ClearDisc(s);
    StarFieldStep(s, kStarsRecede);
    DrawFlyingPlanet(s, picture);
    s.Display->Refresh();
    s.sys.DoEvents();
    s.FlyX = s.FlyX - s.ZoomW;
    s.SpriteW = num::RoundToLong(s.SpriteW - double(s.GrowW));
    s.SpriteH = num::RoundToLong(s.SpriteH - double(s.GrowH));
    if (s.SpriteW < 0 || s.SpriteH < 0) break;
    s.sys.Sleep(50);
  }
  s.Planet_Msg[0]->SetCaption(u"");
}

}  // namespace

void SpaceParade(Saver& s) {
  for (tk::Label* caption : s.Planet_Msg) caption->SetCaption(u"");
  s.Display->SetAutoRedraw(true);
  ZoomSpace(s);
  s.sys.Randomize();
  for (s.ParadeNo = 8; s.ParadeNo >= 1; --s.ParadeNo) {
    FlyPlanet(s);
    StarsOnly(s, kStarsRecede);
  }
  StarsOnly(s, kStarsRecede);
  StarsOnly(s, kStarsApproach);
}

}  // namespace orvella
