#include "scene/frame.h"
#include "scene/scenes.h"
#include "scene/star_field.h"

namespace orvella {
namespace {

void FlyThroughStars(Saver& s) {
  for (s.LoopI = 1; s.LoopI <= 100; ++s.LoopI) {
    ClearDisc(s);
    StarFieldStep(s, kStarsApproach);
    ShowFrameAndSleep(s);
  }
}

// The name stays where the window set-up put it; the fact lines wait beyond
// the right edge, the second one right behind the first.
void ShowCaptions(Saver& s) {
  for (int k = 0; k < 3; ++k) s.Planet_Msg[k]->SetCaption(s.PlanetText[s.PlanetNo][k]);
  s.Planet_Msg[1]->SetLeft(static_cast<Single>(s.ScreenW));
  s.Planet_Msg[2]->SetLeft(num::ToSingle(s.Planet_Msg[1]->Width() + s.ScreenW));
}

void CopyPictureToMaster(Saver& s) {
  ClearDisc(s);
  s.Master->FillBox(0, 0, s.Master->Width(), s.Master->Height(), tk::Rgb(0, 0, 0));
  tk::PictureBox& picture = *s.Pic_Orgn[s.PlanetNo];
  s.SrcW = static_cast<Single>(picture.Width());
  s.SrcH = static_cast<Single>(picture.Height());
  s.Master->Resize(num::RoundToLong(s.SrcW), num::RoundToLong(s.SrcH));
  s.ApiResult = s.gdi.BitBlt(s.Master->DeviceContext(), 0, 0, num::RoundToLong(s.SrcW),
                             num::RoundToLong(s.SrcH), picture.DeviceContext(), 0, 0, tk::kSrcCopy);
  s.ApiResult = s.gdi.SetStretchBltMode(s.Display->DeviceContext(), tk::kColorOnColor);
}

// From 1 % to 100 % of the picture's size, centred; the step is a Single, so
// 280 / 100 lands just below 2.8.
void ZoomIn(Saver& s) {
  const Single step_w = s.SrcW / 100;
  const Single step_h = s.SrcH / 100;
  for (s.LoopI = 1; s.LoopI <= 100; ++s.LoopI) {
    ClearDisc(s);
    StarFieldStep(s, kStarsApproach);
    s.ZoomW = s.LoopI * double(step_w);
    s.ZoomH = s.LoopI * double(step_h);
    DrawZoomed(s, *s.Master);
    ShowFrameAndSleep(s);
  }
}

// The corner the data display shimmers from; a corner beyond 16 bits (a
// disc wider than any screen) keeps the previous one.
void RestAtCentre(Saver& s) {
  if (auto x = num::ToInteger((s.DiscSize - double(s.SrcW)) / 2)) s.ShimmerX = *x;
  if (auto y = num::ToInteger((s.DiscSize - double(s.SrcH)) / 2)) s.ShimmerY = *y;
  CopyOntoDisc(s, s.ShimmerX, s.ShimmerY, num::RoundToLong(s.SrcW), num::RoundToLong(s.SrcH),
               *s.Master, 0, 0);
}

}  // namespace

void PlanetArrival(Saver& s) {
  s.Display->SetAutoRedraw(true);
  FlyThroughStars(s);
  ShowCaptions(s);
  CopyPictureToMaster(s);
  ZoomIn(s);
  RestAtCentre(s);
}

}  // namespace orvella
