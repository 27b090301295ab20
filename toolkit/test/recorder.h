// The log of everything the program asked of the test backend, in order, so
// that a test can read a run frame by frame.
#pragma once

#include <algorithm>
#include <array>
#include <bit>
#include <concepts>
#include <cstdint>
#include <initializer_list>
#include <ostream>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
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

inline constexpr std::size_t kMostArgs = 11;

// What one kind of call was given, field by field (recorded_args.h): a
// struct of doubles only, so that its bytes are its fields in their order.
template <class T>
concept RecordedArgs = requires {
  { T::kOp } -> std::convertible_to<Op>;
}
&&std::is_trivially_copyable_v<T> && sizeof(T) % sizeof(double) == 0 &&
    sizeof(T) <= kMostArgs * sizeof(double);

template <RecordedArgs T>
using ArgValues = std::array<double, sizeof(T) / sizeof(double)>;

template <RecordedArgs T>
ArgValues<T> ValuesOf(const T& args) {
  return std::bit_cast<ArgValues<T>>(args);
}

template <RecordedArgs T>
bool operator==(const T& a, const T& b) {
  return ValuesOf(a) == ValuesOf(b);
}

template <RecordedArgs T>
std::ostream& operator<<(std::ostream& out, const T& args) {
  out << NameOf(T::kOp) << '(';
  const char* gap = "";
  for (double v : ValuesOf(args)) out << std::exchange(gap, ", ") << v;
  return out << ')';
}

class Call {
 public:
  explicit Call(Op kind) : op(kind) {}

  // The arguments by name. Reading a call as another kind is the test's own
  // mistake, and throws.
  template <RecordedArgs T>
  T As() const {
    if (op != T::kOp || argc_ != ArgValues<T>().size()) {
      throw std::logic_error(std::string(NameOf(op)) + " read as " + NameOf(T::kOp));
    }
    ArgValues<T> values;
    std::copy_n(args_.begin(), values.size(), values.begin());
    return std::bit_cast<T>(values);
  }
  std::string ToString() const;

  Op op;
  Text text;

 private:
  friend class Recorder;
  std::array<double, kMostArgs> args_{};
  std::size_t argc_ = 0;
};

class Recorder {
 public:
  // A call without numbers, with its text if it has one.
  void Add(Op op, Text text = {});
  template <RecordedArgs T>
  void Add(const T& args, Text text = {}) {
    const ArgValues<T> values = ValuesOf(args);
    Record(T::kOp, values.data(), values.size(), std::move(text));
  }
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
  void Record(Op op, const double* args, std::size_t argc, Text text);

  using OpFlags = std::array<bool, static_cast<std::size_t>(Op::kNote) + 1>;
  static OpFlags LeftOutAtFirst();

  std::vector<Call> calls_;
  OpFlags ignored_ = LeftOutAtFirst();
};

}  // namespace tk::test
