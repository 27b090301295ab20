// What the frames share: the black disc a star-flight frame starts from, the
// drawing onto the disc, and the refresh, yield and fixed sleep a star-flight
// frame ends with. The sleep does not make up for drawing time; the tour's
// pace is the sum of both, as it always was.
#pragma once

#include "scene/saver.h"

namespace orvella {

// The disc comes out wholly black; only what was drawn since the last clear
// needs putting out, the rest is black already.
inline void ClearDisc(Saver& s) { s.drawn.Clear(*s.Display, s.DiscSize); }

// Every picture goes onto the disc through one of these two, so that the
// next clear knows where it lies.
inline void CopyOntoDisc(Saver& s, Long x, Long y, Long w, Long h, tk::PictureBox& source, Long sx,
                         Long sy) {
  s.ApiResult = s.gdi.BitBlt(s.Display->DeviceContext(), x, y, w, h, source.DeviceContext(), sx, sy,
                             tk::kSrcCopy);
  s.drawn.Block(x, y, w, h);
}

// The whole source, from its corner, as wide and high as `sw` and `sh` say.
inline void StretchOntoDisc(Saver& s, Long x, Long y, Long w, Long h, tk::PictureBox& source,
                            Long sw, Long sh) {
  s.ApiResult = s.gdi.StretchBlt(s.Display->DeviceContext(), x, y, w, h, source.DeviceContext(), 0,
                                 0, sw, sh, tk::kSrcCopy);
  s.drawn.Block(x, y, w, h);
}

// The whole SrcW by SrcH source at ZoomW by ZoomH, centred on the disc; the
// corner is rounded from the real difference, not from the rounded size.
inline void DrawZoomed(Saver& s, tk::PictureBox& source) {
  StretchOntoDisc(s, num::RoundToLong((s.DiscSize - s.ZoomW) / 2),
                  num::RoundToLong((s.DiscSize - s.ZoomH) / 2), num::RoundToLong(s.ZoomW),
                  num::RoundToLong(s.ZoomH), source, num::RoundToLong(s.SrcW),
                  num::RoundToLong(s.SrcH));
}

inline void ShowFrameAndSleep(Saver& s) {
  s.Display->Refresh();
  s.sys.DoEvents();
  s.sys.Sleep(50);
}

}  // namespace orvella
