#include "toolkit/test/test_system.h"

#include <algorithm>

#include "toolkit/test/recorded_args.h"

namespace tk::test {

TestSystem::TestSystem(Config config) : config_(std::move(config)) {
  windows_.AddHost({kDesktopWindow, {0, 0, config_.screen_width, config_.screen_height}});
  for (const HostWindow& host : config_.host_windows) windows_.AddHost(host);
}
TestSystem::~TestSystem() = default;

void TestSystem::AtYield(long n, Input input) { script_.emplace(n, input); }

void TestSystem::QueueRandom(std::initializer_list<float> values) {
  queued_random_.insert(queued_random_.end(), values.begin(), values.end());
}

TestPictureBox* TestSystem::PictureOf(Hdc dc) const {
  auto it = pictures_.find(dc);
  return it == pictures_.end() ? nullptr : it->second;
}

Form& TestSystem::CreateForm(const FormDesign& design) {
  log_.Add(Op::kCreateForm, design.caption);
  forms_.push_back(std::make_unique<TestForm>(*this, design));
  return *forms_.back();
}

void TestSystem::DoEvents() {
  ++yields_;
  log_.Add(DoEventsArgs{double(yields_)});
  if (observer_) observer_(yields_);
  if (yields_ == stop_at_yield_) throw ScriptFinished{};
  auto [first, last] = script_.equal_range(yields_);
  std::vector<Input> due;
  for (auto it = first; it != last; ++it) due.push_back(it->second);
  for (const Input& input : due) Deliver(input);
  // A handler may have unloaded the form; collect the timers afresh.
  std::vector<TestTimer*> timers;
  for (const auto& form : forms_) {
    for (const auto& t : form->Timers()) timers.push_back(t.get());
  }
  for (TestTimer* t : dialogs_.Timers()) timers.push_back(t);
  for (TestTimer* t : timers) t->TickIfDue();
}

void TestSystem::Deliver(const Input& input) {
  TestForm* form = LastForm();
  if (!form) return;
  if (input.kind == Input::Kind::kClose) {
    form->RequestClose();
    return;
  }
  const InputHandlers* handlers = &form->Handlers();
  if (input.target == Target::kDisplay) {
    TestPictureBox* box = form->FirstVisiblePicture();
    if (!box) return;
    handlers = &box->Handlers();
  }
  const MouseEvent event{.button = input.button, .shift = 0, .x = input.x, .y = input.y};
  switch (input.kind) {
    case Input::Kind::kKey:
      if (handlers->key_down) handlers->key_down(0x41, 0);
      break;
    case Input::Kind::kMouseDown:
      if (handlers->mouse_down) handlers->mouse_down(event);
      break;
    case Input::Kind::kMouseMove:
      if (handlers->mouse_move) handlers->mouse_move(event);
      break;
    case Input::Kind::kClose: break;
  }
}

void TestSystem::Sleep(int ms) {
  log_.Add(SleepArgs{double(ms)});
  now_us_ += 1000LL * ms;
}

void TestSystem::End() {
  log_.Add(Op::kEnd);
  throw ProgramEnded{};
}

float TestSystem::Rnd() {
  log_.Add(Op::kRnd);
  if (!queued_random_.empty()) {
    const float r = queued_random_.front();
    queued_random_.pop_front();
    return r;
  }
  // A 24-bit linear congruential generator: every value is exact in a float
  // and below 1.
  random_state_ = (random_state_ * 1140671485u + 12820163u) & 0xFFFFFFu;
  return static_cast<float>(random_state_) / 16777216.0f;
}

void TestSystem::Randomize() { log_.Add(Op::kRandomize); }

int TestSystem::ShowCursor(bool show) {
  cursor_count_ += show ? 1 : -1;
  log_.Add(ShowCursorArgs{show ? 1.0 : 0.0});
  return cursor_count_;
}

Hwnd TestSystem::FindWindow(const Text& title) {
  log_.Add(Op::kFindWindow, title);
  for (const auto& form : forms_) {
    if (form->Design().caption == title) return form->WindowHandle();
  }
  if (const Hwnd dialog = dialogs_.FindForm(title)) return dialog;
  const auto& others = config_.existing_windows;
  return std::find(others.begin(), others.end(), title) != others.end() ? 1 : 0;
}

bool TestSystem::ClaimInstance() {
  log_.Add(Op::kClaimInstance);
  return !config_.instance_claimed_elsewhere;
}

Hdc TestSystem::RegisterPicture(TestPictureBox* box) {
  const Hdc dc = next_handle_++;
  pictures_[dc] = box;
  return dc;
}

int TestSystem::BitBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy,
                       std::uint32_t rop) {
  log_.Add(BitBltArgs{double(dst), double(x), double(y), double(w), double(h), double(src),
                      double(sx), double(sy)});
  TestPictureBox* to = PictureOf(dst);
  TestPictureBox* from = PictureOf(src);
  if (!to || !from || rop != kSrcCopy) return 0;
  raster::Copy(to->View(), x, y, w, h, from->View(), sx, sy);
  return 1;
}

int TestSystem::StretchBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, int sw,
                           int sh, std::uint32_t rop) {
  log_.Add(StretchBltArgs{double(dst), double(x), double(y), double(w), double(h), double(src),
                          double(sx), double(sy), double(sw), double(sh)});
  TestPictureBox* to = PictureOf(dst);
  TestPictureBox* from = PictureOf(src);
  if (!to || !from || rop != kSrcCopy) return 0;
  raster::Stretch(to->View(), x, y, w, h, from->View(), sx, sy, sw, sh);
  return 1;
}

int TestSystem::SetStretchBltMode(Hdc dc, int mode) {
  log_.Add(StretchModeArgs{double(dc), double(mode)});
  return 1;
}

Hrgn TestSystem::CreateEllipticRgn(int left, int top, int right, int bottom) {
  log_.Add(CreateEllipticRgnArgs{double(left), double(top), double(right), double(bottom)});
  const Hrgn region = next_handle_++;
  regions_[region] = {left, top, right, bottom};
  return region;
}

int TestSystem::SetWindowRgn(Hwnd window, Hrgn region, bool redraw) {
  log_.Add(SetWindowRgnArgs{double(window), double(region), redraw ? 1.0 : 0.0});
  auto r = regions_.find(region);
  if (r == regions_.end()) return 0;
  for (const auto& form : forms_) {
    for (const auto& box : form->Pictures()) {
      if (box->WindowHandle() == window && window != 0) {
        box->SetRegion(r->second);
        regions_.erase(r);
        return 1;
      }
    }
  }
  return 0;
}

int TestSystem::SetWindowPos(Hwnd window, Hwnd insert_after, int x, int y, int cx, int cy,
                             unsigned flags) {
  log_.Add(SetWindowPosArgs{double(window), double(insert_after), double(x), double(y), double(cx),
                            double(cy), double(flags)});
  return 1;
}

}  // namespace tk::test
