// The log of everything the program asked of the test backend, in order, so
// that a test can read a run frame by frame.
#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <vector>

#include "toolkit/types.h"

namespace tk::test {

enum class Op {
  kFindWindow,
  kClaimInstance,
  kCloseRequest,
  kShowCursor,
  kCreateForm,
  kFormMove,
  kFormBackColour,
  kWindowStateNormal,
  kShow,
  kUnload,
  kEnd,
  kDoEvents,
  kSleep,
  kRandomize,
  kTimerEnabled,
  kTimerTick,
  kPictureResize,
  kPictureMove,
  kAutoRedraw,
  kFillBox,
  kSetPixel,
  kRefresh,
  kCaption,
  kLabelLeft,
  kBitBlt,
  kStretchBlt,
  kStretchMode,
  kCreateEllipticRgn,
  kSetWindowRgn,
  kSetWindowPos,
  // The window calls of a program inside another program's window.
  kGetDesktopWindow,
  kGetWindowRect,
  kGetWindowLong,
  kSetWindowLong,
  kSetParent,
  kPostMessage,
  kImageMove,
  // A number drawn from the random generator; left out unless a test keeps it.
  kRnd,
  // The media services: the text is the command string or the sound's name.
  kMciSendString,
  kMciGetErrorString,
  kWaveOutGetNumDevs,
  kPlaySound,
  // The settings dialog and its image buttons: texts are pictures' names,
  // operations and file names.
  kDialogMove,
  kLine,
  kShowModal,
  kDialogUnload,
  kGetCursorPos,
  kWindowFromPoint,
  kDrawAnimatedRects,
  kGetOpenFileName,
  kShellExecute,
  kMessageBox,
  kMousePointer,
  kSurfaceClear,
  kGradientFill,
  kPaintPicture,
  kSurfaceRefresh,
  // A call made to a test's own double (a music player, say), named by its text.
  kNote,
};

const char* NameOf(Op op);

struct Call {
  Op op;
  std::array<double, 11> args{};
  int argc = 0;
  Text text;

  double operator[](int i) const { return args[static_cast<std::size_t>(i)]; }
  std::string ToString() const;
};

class Recorder {
 public:
  void Add(Op op, std::initializer_list<double> args = {}, Text text = {});
  const std::vector<Call>& Calls() const { return calls_; }
  std::vector<Call> Only(Op op) const;
  std::vector<Op> Ops() const;
  // Calls of the kinds given, in order: the shape of a run.
  std::vector<Call> Only(std::initializer_list<Op> ops) const;
  std::size_t Count(Op op) const;
  void Clear() { calls_.clear(); }
  // Leaves these calls out of the log from now on: a long run draws a great
  // many pixels and squares.
  void Ignore(std::initializer_list<Op> ops);
  // Puts these calls into the log from now on.
  void Keep(std::initializer_list<Op> ops);

 private:
  using OpFlags = std::array<bool, static_cast<std::size_t>(Op::kNote) + 1>;
  static OpFlags LeftOutAtFirst();

  std::vector<Call> calls_;
  OpFlags ignored_ = LeftOutAtFirst();
};

}  // namespace tk::test
