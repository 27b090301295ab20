// The deterministic backend: a scripted screen, command line, clock, input and
// random numbers, and a recorded log of every call, with real pixels drawn by
// the same raster code as the Linux backend. Sleep advances a virtual clock
// instead of sleeping; ending the program throws ProgramEnded to the test.
//
// It is also the template for a port: it implements every interface of
// toolkit/*.h and nothing more, so a new backend starts as a copy of this
// folder with the recording replaced by drawing, one interface at a time.
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "toolkit/raster.h"
#include "toolkit/test/recorder.h"
#include "toolkit/test/test_dialog.h"
#include "toolkit/test/test_profile.h"
#include "toolkit/test/test_stretch_image.h"
#include "toolkit/test/test_windows.h"
#include "toolkit/toolkit.h"

namespace tk::test {

// Thrown by End(): the program stopped on the spot.
struct ProgramEnded {};
// Thrown by DoEvents() at the yield the script stops at: the program was still
// running.
struct ScriptFinished {};

struct Config {
  int screen_width = 1024;  // pixels
  int screen_height = 768;
  int twips_per_pixel = 15;
  Text command_tail = u"/s";
  Text app_folder = u"/opt/orvella";
  // Titles of windows of other programs on the screen.
  std::vector<Text> existing_windows;
  // Another program holds the instance claim (see System::ClaimInstance).
  bool instance_claimed_elsewhere = false;
  // Built-in pictures by name, with their sizes.
  std::map<std::string, std::pair<int, int>> pictures = {
      {"space", {320, 221}},   {"planet1", {280, 280}}, {"planet2", {280, 280}},
      {"planet3", {280, 280}}, {"planet4", {280, 280}}, {"planet5", {300, 300}},
      {"planet6", {280, 280}}, {"planet7", {280, 280}}, {"planet8", {300, 300}},
      {"preview", {152, 112}},
  };
  // Windows of other programs that the window calls can reach.
  std::vector<HostWindow> host_windows;
};

enum class Target { kForm, kDisplay };

struct Input {
  // kClose: a close request from outside, to the form whatever the target.
  enum class Kind { kKey, kMouseDown, kMouseMove, kClose } kind = Kind::kKey;
  Target target = Target::kForm;
  float x = 0;
  float y = 0;
  int button = kLeftButton;
};

class TestForm;
class TestPictureBox;

class TestSystem final : public System, private Gdi {
 public:
  explicit TestSystem(Config config = {});
  ~TestSystem() override;

  // --- Script ---
  // Delivers `input` inside the n-th yield (counting from 1).
  void AtYield(long n, Input input);
  // Runs at the start of every yield with its number: lets a test look at the
  // program's state between frames.
  void OnEveryYield(std::function<void(long)> observer) { observer_ = std::move(observer); }
  // The n-th yield throws ScriptFinished instead of returning.
  void StopAtYield(long n) { stop_at_yield_ = n; }
  // The next numbers Rnd returns; after them a fixed generator takes over.
  void QueueRandom(std::initializer_list<float> values);

  // --- What happened ---
  Recorder& Log() { return log_; }
  long Yields() const { return yields_; }
  long long NowMs() const { return now_us_ / 1000; }
  // Time the program spends working, for a test of its pacing.
  void Spend(long long us) { now_us_ += us; }
  int CursorCount() const { return cursor_count_; }
  // The newest handle given out (windows, pictures, regions): a stretch of a
  // run that makes none leaves it where it was.
  Handle LastHandle() const { return next_handle_ - 1; }
  TestForm* LastForm() const { return forms_.empty() ? nullptr : forms_.back().get(); }
  TestPictureBox* PictureOf(Hdc dc) const;

  // --- System ---
  Form& CreateForm(const FormDesign& design) override;
  Gdi& Graphics() override { return *this; }
  TestDialogSystem& Dialogs() override { return dialogs_; }
  TestWindows& Windows() override { return windows_; }
  int ScreenWidthTwips() const override { return config_.screen_width * config_.twips_per_pixel; }
  int ScreenHeightTwips() const override { return config_.screen_height * config_.twips_per_pixel; }
  int TwipsPerPixelX() const override { return config_.twips_per_pixel; }
  int TwipsPerPixelY() const override { return config_.twips_per_pixel; }
  TestProfile& PrivateProfile() override { return profile_; }
  Text AppFolder() const override { return config_.app_folder; }
  Text CommandTail() const override { return config_.command_tail; }
  void DoEvents() override;
  void Sleep(int ms) override;
  std::int64_t Microseconds() const override { return now_us_; }
  [[noreturn]] void End() override;
  float Rnd() override;
  void Randomize() override;
  int ShowCursor(bool show) override;
  Hwnd FindWindow(const Text& title) override;
  bool ClaimInstance() override;

  // For the controls.
  Hdc RegisterPicture(TestPictureBox* box);
  Hwnd NewWindowHandle() { return next_handle_++; }
  const Config& Settings() const { return config_; }

 private:
  // --- Gdi ---
  int BitBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy,
             std::uint32_t rop) override;
  int StretchBlt(Hdc dst, int x, int y, int w, int h, Hdc src, int sx, int sy, int sw, int sh,
                 std::uint32_t rop) override;
  int SetStretchBltMode(Hdc dc, int mode) override;
  Hrgn CreateEllipticRgn(int left, int top, int right, int bottom) override;
  int SetWindowRgn(Hwnd window, Hrgn region, bool redraw) override;
  int SetWindowPos(Hwnd window, Hwnd insert_after, int x, int y, int cx, int cy,
                   unsigned flags) override;

  void Deliver(const Input& input);

  Config config_;
  Recorder log_;
  TestDialogSystem dialogs_{*this};
  TestProfile profile_;
  TestWindows windows_{log_};
  std::vector<std::unique_ptr<TestForm>> forms_;
  std::map<Hdc, TestPictureBox*> pictures_;
  std::map<Hrgn, std::array<int, 4>> regions_;
  std::multimap<long, Input> script_;
  std::deque<float> queued_random_;
  std::uint32_t random_state_ = 0x50000;
  std::function<void(long)> observer_;
  long stop_at_yield_ = -1;
  long yields_ = 0;
  long long now_us_ = 0;
  int cursor_count_ = 0;
  Handle next_handle_ = 100;
};

class TestTimer final : public Timer {
 public:
  TestTimer(TestSystem& sys, int interval_ms, std::function<void()> on_tick)
      : sys_(sys), interval_ms_(interval_ms), on_tick_(std::move(on_tick)) {}
  void SetEnabled(bool enabled) override;
  bool Enabled() const override { return enabled_; }
  // Ticks at most once per yield, as window-system timer messages coalesce.
  void TickIfDue();

 private:
  TestSystem& sys_;
  int interval_ms_;
  std::function<void()> on_tick_;
  bool enabled_ = false;
  long long due_ms_ = 0;
};

class TestPictureBox final : public PictureBox {
 public:
  TestPictureBox(TestSystem& sys, const PictureBoxDesign& design);
  Hdc DeviceContext() override { return dc_; }
  Hwnd WindowHandle() override { return hwnd_; }
  int Width() const override { return width_; }
  int Height() const override { return height_; }
  void Resize(int width, int height) override;
  void Move(double left, double top) override;
  void SetBackColour(Colour colour) override;
  void SetAutoRedraw(bool on) override;
  void FillBox(int x1, int y1, int x2, int y2, Colour colour) override;
  void SetPixel(int x, int y, Colour colour) override;
  void Refresh() override;
  void SetInputHandlers(InputHandlers handlers) override { handlers_ = std::move(handlers); }

  raster::View View();
  Colour PixelAt(int x, int y) const;
  bool AutoRedraw() const { return auto_redraw_; }
  bool Visible() const { return hwnd_ != 0; }
  double Left() const { return left_; }
  double Top() const { return top_; }
  // The ellipse bounds the window was clipped to, if any.
  const std::array<int, 4>* Region() const { return has_region_ ? &region_ : nullptr; }
  void SetRegion(const std::array<int, 4>& r) { region_ = r, has_region_ = true; }
  const InputHandlers& Handlers() const { return handlers_; }

 private:
  TestSystem& sys_;
  Hdc dc_ = 0;
  Hwnd hwnd_ = 0;
  int width_ = 0;
  int height_ = 0;
  double left_ = 0;
  double top_ = 0;
  bool auto_redraw_ = true;
  Colour back_colour_ = 0;
  std::vector<std::uint32_t> pixels_;
  std::array<int, 4> region_{};
  bool has_region_ = false;
  InputHandlers handlers_;
};

class TestLabel final : public Label {
 public:
  TestLabel(TestSystem& sys, int index, const LabelDesign& design)
      : sys_(sys), index_(index), design_(design) {}
  void SetCaption(const Text& caption) override;
  const Text& Caption() const override { return caption_; }
  float Left() const override { return left_; }
  void SetLeft(float left) override;
  // A fixed font: 7 pixels for a half-width character, 13 for a full-width one.
  float Width() const override;
  const LabelDesign& Design() const { return design_; }

 private:
  TestSystem& sys_;
  int index_;
  LabelDesign design_;
  Text caption_;
  float left_ = design_.left;
};

class TestForm final : public Form {
 public:
  TestForm(TestSystem& sys, const FormDesign& design);
  Hwnd WindowHandle() override { return hwnd_; }
  void Move(double left, double top, double width, double height) override;
  void SetBackColour(Colour colour) override;
  void SetWindowStateNormal() override;
  void Show() override;
  void Unload() override;
  PictureBox& AddPictureBox(const PictureBoxDesign& design) override;
  Label& AddLabel(const LabelDesign& design) override;
  Timer& AddTimer(int interval_ms, std::function<void()> on_tick) override;
  StretchImage& AddStretchImage(const StretchImageDesign& design) override;
  void SetInputHandlers(InputHandlers handlers) override { handlers_ = std::move(handlers); }
  void SetQueryUnload(std::function<void()> handler) override {
    query_unload_ = std::move(handler);
  }
  void SetCloseRequest(std::function<void()> handler) override {
    close_request_ = std::move(handler);
  }
  // What the backend does with a close request from outside.
  void RequestClose();

  const FormDesign& Design() const { return design_; }
  bool Shown() const { return shown_; }
  Colour BackColour() const { return back_colour_; }
  const std::vector<std::unique_ptr<TestPictureBox>>& Pictures() const { return pictures_; }
  const std::vector<std::unique_ptr<TestLabel>>& Labels() const { return labels_; }
  const std::vector<std::unique_ptr<TestTimer>>& Timers() const { return timers_; }
  const std::vector<std::unique_ptr<TestStretchImage>>& Images() const { return images_; }
  TestPictureBox* FirstVisiblePicture() const;
  const InputHandlers& Handlers() const { return handlers_; }

 private:
  TestSystem& sys_;
  FormDesign design_;
  Hwnd hwnd_;
  bool shown_ = false;
  Colour back_colour_ = 0;
  std::vector<std::unique_ptr<TestPictureBox>> pictures_;
  std::vector<std::unique_ptr<TestLabel>> labels_;
  std::vector<std::unique_ptr<TestTimer>> timers_;
  std::vector<std::unique_ptr<TestStretchImage>> images_;
  InputHandlers handlers_;
  std::function<void()> query_unload_;
  std::function<void()> close_request_;
};

}  // namespace tk::test
