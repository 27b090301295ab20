// The arguments of each kind of recorded call, by name. The backend records a
// call through its struct and a test reads it back through the same struct
// (Call::As), so both sides agree on which number is which.
#pragma once

#include "toolkit/test/recorder.h"

namespace tk::test {

// The system and the saver window's controls.
struct DoEventsArgs {
  static constexpr Op kOp = Op::kDoEvents;
  double yield;
};
struct SleepArgs {
  static constexpr Op kOp = Op::kSleep;
  double ms;
};
struct ShowCursorArgs {
  static constexpr Op kOp = Op::kShowCursor;
  double show;
};
struct TimerEnabledArgs {
  static constexpr Op kOp = Op::kTimerEnabled;
  double interval_ms, enabled;
};
struct TimerTickArgs {
  static constexpr Op kOp = Op::kTimerTick;
  double interval_ms;
};
struct FormMoveArgs {
  static constexpr Op kOp = Op::kFormMove;
  double left, top, width, height;
};
struct FormBackColourArgs {
  static constexpr Op kOp = Op::kFormBackColour;
  double colour;
};
struct PictureResizeArgs {
  static constexpr Op kOp = Op::kPictureResize;
  double dc, width, height;
};
struct PictureMoveArgs {
  static constexpr Op kOp = Op::kPictureMove;
  double dc, left, top;
};
struct AutoRedrawArgs {
  static constexpr Op kOp = Op::kAutoRedraw;
  double dc, on;
};
struct RefreshArgs {
  static constexpr Op kOp = Op::kRefresh;
  double dc;
};
// The caption's text is the call's text.
struct CaptionArgs {
  static constexpr Op kOp = Op::kCaption;
  double index;
};
struct LabelLeftArgs {
  static constexpr Op kOp = Op::kLabelLeft;
  double index, left;
};
struct ImageMoveArgs {
  static constexpr Op kOp = Op::kImageMove;
  double left, top, width, height;
};

// Drawing: dc is the device context drawn on, src the one copied from.
struct FillBoxArgs {
  static constexpr Op kOp = Op::kFillBox;
  double dc, x1, y1, x2, y2, colour;
};
struct SetPixelArgs {
  static constexpr Op kOp = Op::kSetPixel;
  double dc, x, y, colour;
};
struct BitBltArgs {
  static constexpr Op kOp = Op::kBitBlt;
  double dc, x, y, width, height, src, src_x, src_y;
};
struct StretchBltArgs {
  static constexpr Op kOp = Op::kStretchBlt;
  double dc, x, y, width, height, src, src_x, src_y, src_width, src_height;
};
struct StretchModeArgs {
  static constexpr Op kOp = Op::kStretchMode;
  double dc, mode;
};

// Window regions and the windows of another program.
struct CreateEllipticRgnArgs {
  static constexpr Op kOp = Op::kCreateEllipticRgn;
  double left, top, right, bottom;
};
struct SetWindowRgnArgs {
  static constexpr Op kOp = Op::kSetWindowRgn;
  double window, region, redraw;
};
struct SetWindowPosArgs {
  static constexpr Op kOp = Op::kSetWindowPos;
  double window, insert_after, x, y, cx, cy, flags;
};
struct GetWindowRectArgs {
  static constexpr Op kOp = Op::kGetWindowRect;
  double window;
};
struct GetWindowLongArgs {
  static constexpr Op kOp = Op::kGetWindowLong;
  double window, index;
};
struct SetWindowLongArgs {
  static constexpr Op kOp = Op::kSetWindowLong;
  double window, index, value;
};
struct SetParentArgs {
  static constexpr Op kOp = Op::kSetParent;
  double child, parent;
};
struct PostMessageArgs {
  static constexpr Op kOp = Op::kPostMessage;
  double window, message, wparam, lparam;
};

// The media services; the command string or the sound's name is the call's
// text.
struct MciSendStringArgs {
  static constexpr Op kOp = Op::kMciSendString;
  double reply_size;
};
struct MciGetErrorStringArgs {
  static constexpr Op kOp = Op::kMciGetErrorString;
  double code, size;
};
struct PlaySoundArgs {
  static constexpr Op kOp = Op::kPlaySound;
  double flags, named;
};

// The settings dialog; a picture's name, the folder offered, the operation
// and file opened or the message box's caption is the call's text.
struct DialogMoveArgs {
  static constexpr Op kOp = Op::kDialogMove;
  double left, top;
};
struct LineArgs {
  static constexpr Op kOp = Op::kLine;
  double x1, y1, x2, y2, colour;
};
struct WindowFromPointArgs {
  static constexpr Op kOp = Op::kWindowFromPoint;
  double x, y;
};
struct DrawAnimatedRectsArgs {
  static constexpr Op kOp = Op::kDrawAnimatedRects;
  double window, animation;
  double from_left, from_top, from_right, from_bottom;
  double to_left, to_top, to_right, to_bottom;
};
struct GetOpenFileNameArgs {
  static constexpr Op kOp = Op::kGetOpenFileName;
  double owner;
};
struct ShellExecuteArgs {
  static constexpr Op kOp = Op::kShellExecute;
  double owner, show, parameters_length, folder_length;
};
struct MessageBoxArgs {
  static constexpr Op kOp = Op::kMessageBox;
  double owner, type;
};
struct MousePointerArgs {
  static constexpr Op kOp = Op::kMousePointer;
  double pointer;
};
struct SurfaceClearArgs {
  static constexpr Op kOp = Op::kSurfaceClear;
  double window;
};
struct GradientFillArgs {
  static constexpr Op kOp = Op::kGradientFill;
  double window, mode;
};
struct PaintPictureArgs {
  static constexpr Op kOp = Op::kPaintPicture;
  double window, x, y, width, height, source_x, source_y, source_width, source_height;
};
struct SurfaceRefreshArgs {
  static constexpr Op kOp = Op::kSurfaceRefresh;
  double window;
};

}  // namespace tk::test
