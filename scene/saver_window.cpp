#include "scene/saver_window.h"

#include <algorithm>
#include <string>

#include "scene/main_loop.h"
#include "scene/planet_text.h"
#include "scene/saver_events.h"

namespace orvella {
namespace {

constexpr tk::Colour kFormBackColour = tk::Rgb(15, 15, 15);
constexpr tk::Colour kBlack = tk::Rgb(0, 0, 0);
constexpr tk::Colour kYellow = tk::Rgb(255, 255, 0);
constexpr tk::Colour kWhite = tk::Rgb(255, 255, 255);
constexpr char16_t kCaptionFont[] = u"ＭＳ Ｐゴシック";

// The form and its controls as they stand before Load runs.
void CreateControls(Saver& s) {
  s.form = &s.sys.CreateForm({.caption = u"Orvella_Main", .borderless = true, .in_taskbar = false});
  s.Display = &s.form->AddPictureBox({.visible = true, .auto_redraw = true});
  s.Pic_Space = &s.form->AddPictureBox({.visible = false, .picture = "space"});
  for (int i = 1; i <= 8; ++i) {
    s.Pic_Orgn[i] =
        &s.form->AddPictureBox({.visible = false, .picture = "planet" + std::to_string(i)});
  }
  // 435 by 435 twips.
  s.Master = &s.form->AddPictureBox({.visible = false, .width = 29, .height = 29});
  const tk::Colour colours[3] = {kYellow, kWhite, kWhite};
  const float tops[3] = {16, 0, 0};  // 240 twips and 0
  for (int i = 0; i < 3; ++i) {
    s.Planet_Msg[i] = &s.form->AddLabel({.left = 0,
                                         .top = tops[i],
                                         .fore_colour = colours[i],
                                         .font_name = kCaptionFont,
                                         .point_size = 9.75,
                                         .japanese_charset = true});
  }
  s.Timer1 = &s.form->AddTimer(1000, [&s] { Timer1Tick(s); });
  s.Timer2 = &s.form->AddTimer(200, [&s] { Timer2Tick(s); });
  AttachInputHandlers(s);
  s.form->SetQueryUnload([&s] { QueryUnload(s); });
}

void SizeWindowAndDisc(Saver& s) {
  const int width_twips = s.sys.ScreenWidthTwips();
  const int height_twips = s.sys.ScreenHeightTwips();
  s.form->Move(0, 0, width_twips, height_twips);
  s.ScreenW = num::RoundToLong(double(width_twips) / s.sys.TwipsPerPixelX());
  s.ScreenH = num::RoundToLong(double(height_twips) / s.sys.TwipsPerPixelY());
  s.form->SetBackColour(kFormBackColour);
  s.DiscSize = s.ScreenH - 40;
  // A screen too small for a disc leaves it empty rather than negative.
  const int disc = std::max<Long>(s.DiscSize, 0);
  s.Display->Resize(disc, disc);
  s.Display->SetBackColour(kBlack);
  s.Display->Move((double(s.ScreenW) - s.DiscSize) / 2, (double(s.ScreenH) - s.DiscSize) / 2);
}

void ClipDiscToCircle(Saver& s) {
  s.DiscRegion = s.gdi.CreateEllipticRgn(0, 0, s.DiscSize, s.DiscSize);
  s.ApiResult = s.gdi.SetWindowRgn(s.Display->WindowHandle(), s.DiscRegion, true);
}

void StartMusic(Saver& s) {
  if (s.settings.BgmKind == 1) {
    s.music.CdOpen();
    s.Timer2->SetEnabled(true);
  } else if (s.settings.BgmKind == 2) {
    if (FileEndsIn(s.settings.BgmFile, u"WAV")) s.music.WavLoop();
    if (FileEndsIn(s.settings.BgmFile, u"MP3")) {
      s.music.Mp3Open();
      s.Timer1->SetEnabled(true);
    }
  }
}

void SeedStars(Saver& s) {
  s.StarCount = 150;
  s.sys.Randomize();
  const double disc = s.DiscSize;
  for (s.LoopI = 1; s.LoopI <= s.StarCount; ++s.LoopI) {
    s.StarX[s.LoopI] = 100 * num::RoundToLong(num::Floor(s.sys.Rnd() * disc * 2 - disc));
    s.StarY[s.LoopI] = 100 * num::RoundToLong(num::Floor(s.sys.Rnd() * disc * 2 - disc));
    s.StarZ[s.LoopI] = num::RoundToLong(num::Floor(s.sys.Rnd() * 1020.0));
  }
  s.StarSpeed = 6;
}

}  // namespace

Long TileBound(Long disc_size) { return num::RoundToLong(double(disc_size) / 16); }

void BuildSaverWindow(Saver& s) {
  CreateControls(s);
  SizeWindowAndDisc(s);
  for (tk::Label* caption : s.Planet_Msg) caption->SetCaption(u"");
  // The picture boxes sized themselves to their pictures when they were made.
  ClipDiscToCircle(s);
  LoadPlanetText(s.PlanetText);
  s.Tiles.Resize(TileBound(s.DiscSize));
  StartMusic(s);
  SeedStars(s);
  s.form->SetWindowStateNormal();
  s.ApiResult = s.gdi.SetWindowPos(s.form->WindowHandle(), tk::kHwndTopmost, 0, 0, 0, 0,
                                   tk::kSwpNoActivate | tk::kSwpNoMove | tk::kSwpNoSize);
  s.form->Show();
}

void LoadSaverWindow(Saver& s) {
  BuildSaverWindow(s);
  MainLoop(s);
}

}  // namespace orvella
