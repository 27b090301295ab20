#include "toolkit/test/recorder.h"

#include <algorithm>
#include <sstream>

namespace tk::test {

const char* NameOf(Op op) {
  switch (op) {
    case Op::kFindWindow: return "FindWindow";
    case Op::kClaimInstance: return "ClaimInstance";
    case Op::kCloseRequest: return "CloseRequest";
    case Op::kShowCursor: return "ShowCursor";
    case Op::kCreateForm: return "CreateForm";
    case Op::kFormMove: return "FormMove";
    case Op::kFormBackColour: return "FormBackColour";
    case Op::kWindowStateNormal: return "WindowStateNormal";
    case Op::kShow: return "Show";
    case Op::kUnload: return "Unload";
    case Op::kEnd: return "End";
    case Op::kDoEvents: return "DoEvents";
    case Op::kSleep: return "Sleep";
    case Op::kRandomize: return "Randomize";
    case Op::kTimerEnabled: return "TimerEnabled";
    case Op::kTimerTick: return "TimerTick";
    case Op::kPictureResize: return "PictureResize";
    case Op::kPictureMove: return "PictureMove";
    case Op::kAutoRedraw: return "AutoRedraw";
    case Op::kFillBox: return "FillBox";
    case Op::kSetPixel: return "SetPixel";
    case Op::kRefresh: return "Refresh";
    case Op::kCaption: return "Caption";
    case Op::kLabelLeft: return "LabelLeft";
    case Op::kBitBlt: return "BitBlt";
    case Op::kStretchBlt: return "StretchBlt";
    case Op::kStretchMode: return "StretchMode";
    case Op::kCreateEllipticRgn: return "CreateEllipticRgn";
    case Op::kSetWindowRgn: return "SetWindowRgn";
    case Op::kSetWindowPos: return "SetWindowPos";
    case Op::kGetWindowRect: return "GetWindowRect";
    case Op::kGetWindowLong: return "GetWindowLong";
    case Op::kSetWindowLong: return "SetWindowLong";
    case Op::kSetParent: return "SetParent";
    case Op::kPostMessage: return "PostMessage";
    case Op::kImageMove: return "ImageMove";
    case Op::kGetDesktopWindow: return "GetDesktopWindow";
    case Op::kMessageBox: return "MessageBox";
    case Op::kRnd: return "Rnd";
    case Op::kMciSendString: return "MciSendString";
    case Op::kMciGetErrorString: return "MciGetErrorString";
    case Op::kWaveOutGetNumDevs: return "WaveOutGetNumDevs";
    case Op::kPlaySound: return "PlaySound";
    case Op::kDialogMove: return "DialogMove";
    case Op::kLine: return "Line";
    case Op::kShowModal: return "ShowModal";
    case Op::kDialogUnload: return "DialogUnload";
    case Op::kGetCursorPos: return "GetCursorPos";
    case Op::kWindowFromPoint: return "WindowFromPoint";
    case Op::kDrawAnimatedRects: return "DrawAnimatedRects";
    case Op::kGetOpenFileName: return "GetOpenFileName";
    case Op::kShellExecute: return "ShellExecute";
    case Op::kMousePointer: return "MousePointer";
    case Op::kSurfaceClear: return "SurfaceClear";
    case Op::kGradientFill: return "GradientFill";
    case Op::kPaintPicture: return "PaintPicture";
    case Op::kSurfaceRefresh: return "SurfaceRefresh";
    case Op::kNote: return "Note";
  }
  return "?";
}

std::string Call::ToString() const {
  std::ostringstream out;
  out << NameOf(op) << '(';
  for (std::size_t i = 0; i < argc_; ++i) out << (i ? ", " : "") << args_[i];
  out << ')';
  return out.str();
}

void Recorder::Add(Op op, Text text) { Record(op, nullptr, 0, std::move(text)); }

void Recorder::Record(Op op, const double* args, std::size_t argc, Text text) {
  if (ignored_[static_cast<std::size_t>(op)]) return;
  Call call(op);
  std::copy_n(args, argc, call.args_.begin());
  call.argc_ = argc;
  call.text = std::move(text);
  calls_.push_back(std::move(call));
}

Recorder::OpFlags Recorder::LeftOutAtFirst() {
  // The data display alone draws thousands of random numbers a frame.
  OpFlags flags{};
  flags[static_cast<std::size_t>(Op::kRnd)] = true;
  return flags;
}

void Recorder::Ignore(std::initializer_list<Op> ops) {
  for (Op op : ops) ignored_[static_cast<std::size_t>(op)] = true;
}

void Recorder::Keep(std::initializer_list<Op> ops) {
  for (Op op : ops) ignored_[static_cast<std::size_t>(op)] = false;
}

std::vector<Call> Recorder::Only(Op op) const { return Only({op}); }

std::vector<Call> Recorder::Only(std::initializer_list<Op> ops) const {
  std::vector<Call> out;
  for (const Call& c : calls_) {
    if (std::find(ops.begin(), ops.end(), c.op) != ops.end()) out.push_back(c);
  }
  return out;
}

std::vector<Op> Recorder::Ops() const {
  std::vector<Op> out;
  out.reserve(calls_.size());
  for (const Call& c : calls_) out.push_back(c.op);
  return out;
}

std::size_t Recorder::Count(Op op) const {
  return static_cast<std::size_t>(
      std::count_if(calls_.begin(), calls_.end(), [op](const Call& c) { return c.op == op; }));
}

}  // namespace tk::test
