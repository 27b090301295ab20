// The preview: the host's handle read from the tail, the set-up calls in
// their order with their arguments, the picture filling hosts of every size,
// a resized host followed and a host that is gone ending it all.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "startup/host_handle.h"
#include "tests/unit/harness.h"

namespace {

using orvella::testing::Described;
using orvella::testing::Outcome;
using orvella::testing::RecordingMusic;
using orvella::testing::RunProgram;
using tk::test::Op;
using tk::test::TestSystem;

constexpr tk::Hwnd kHost = 1234;
// A host pane of 200 x 150 pixels somewhere on the screen.
constexpr tk::Rect kPane{300, 200, 500, 350};

std::string Narrow(const std::u16string& text) { return std::string(text.begin(), text.end()); }

TEST(HostWindowHandle, IsTheNumberFromTheFourthCharacterOn) {
  struct Case {
    std::u16string tail;
    tk::Hwnd handle;
    // clang-format off
  } cases[] = {
      {u"/p 1234", 1234},      {u"/P:1234", 1234},      {u"-p 1234", 1234},
      {u"/p1234", 234},        {u"/p", 0},              {u"/p ", 0},
      {u"/p abc", 0},          {u"/p    1234", 1234},   {u"/p \t 77", 77},
      {u"/p 1234abc", 1234},   {u"/p 12 34", 12},       {u"/p 1e3", 1},
      // Rounded to the nearest, ties to even.
      {u"/p 1234.4", 1234},    {u"/p 1234.5", 1234},    {u"/p 1235.5", 1236},
      {u"/p 1234.6", 1235},    {u"/p .7", 1},           {u"/p 5.", 5},
      {u"/p -5", -5},          {u"/p +42", 42},         {u"/p -", 0},
      // A 32-bit handle, or none.
      {u"/p 2147483647", 2147483647}, {u"/p -2147483648", -2147483648LL},
      {u"/p 2147483648", 0},   {u"/p 4294967296", 0},
      {u"/p 99999999999999999999999999999", 0},
      {u"/p ４２", 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    EXPECT_EQ(orvella::HostWindowHandle(c.tail), c.handle) << Narrow(c.tail);
  }
}

class Preview : public testing::Test {
 protected:
  // Starts the program with the tail, the host window kHost at `host`
  // (none when it is empty).
  Outcome Start(const std::u16string& tail, std::optional<tk::Rect> host = kPane,
                int twips_per_pixel = 15, std::pair<int, int> screen = {1024, 768}) {
    tk::test::Config config{.screen_width = screen.first,
                            .screen_height = screen.second,
                            .twips_per_pixel = twips_per_pixel,
                            .command_tail = tail};
    if (host) config.host_windows = {{kHost, *host}};
    sys_ = std::make_unique<TestSystem>(config);
    music_ = std::make_unique<RecordingMusic>(*sys_);
    return RunProgram(*sys_, *music_);
  }

  // A yield of the message loop the program lives in, a follow interval on.
  void NextTick() {
    sys_->Log().Clear();
    sys_->Spend(250'000);
    sys_->DoEvents();
  }

  tk::test::TestForm& Form() { return *sys_->LastForm(); }
  tk::test::TestStretchImage& Image() { return *Form().Images().at(0); }

  std::unique_ptr<TestSystem> sys_;
  std::unique_ptr<RecordingMusic> music_;
};

TEST_F(Preview, SetsUpInItsOrderWithItsArguments) {
  ASSERT_EQ(Start(u"/p 1234"), Outcome::kStillRunning) << "start-up returns, the program lives on";
  const auto calls = sys_->Log().Calls();
  EXPECT_EQ(orvella::testing::Names(calls),
            (std::vector<std::string>{
                "FindWindow", "FindWindow", "GetDesktopWindow", "GetWindowRect", "GetDesktopWindow",
                "GetWindowRect", "CreateForm", "FormBackColour", "GetWindowLong", "SetWindowLong",
                "SetParent", "FormMove", "ImageMove", "Show", "TimerEnabled"}));
  ASSERT_EQ(calls.size(), 15u);
  const double self = static_cast<double>(Form().WindowHandle());
  const double style = tk::test::kFormStyle;
  using namespace tk::test;
  EXPECT_EQ(calls[3].As<GetWindowRectArgs>(), GetWindowRectArgs{1234});
  // The screen, to clip the host to.
  EXPECT_EQ(calls[5].As<GetWindowRectArgs>(), GetWindowRectArgs{double(kDesktopWindow)});
  EXPECT_EQ(calls[7].As<FormBackColourArgs>(), FormBackColourArgs{0});
  EXPECT_EQ(calls[8].As<GetWindowLongArgs>(), (GetWindowLongArgs{self, -16}));
  // The style read, with WS_CHILD added.
  EXPECT_EQ(calls[9].As<SetWindowLongArgs>(), (SetWindowLongArgs{self, -16, style + 0x40000000}));
  EXPECT_EQ(calls[10].As<SetParentArgs>(), (SetParentArgs{self, 1234}));
  EXPECT_EQ(calls[11].As<FormMoveArgs>(), (FormMoveArgs{0, 0, 3000, 2250}));
  EXPECT_EQ(calls[12].As<ImageMoveArgs>(), (ImageMoveArgs{0, 0, 200, 150}));
  EXPECT_EQ(sys_->Log().Only(Op::kCreateForm).at(0).text, u"Preview Window");
  EXPECT_TRUE(Form().Design().borderless);
  EXPECT_FALSE(Form().Design().in_taskbar);
  EXPECT_EQ(Form().BackColour(), tk::Rgb(0, 0, 0));
  EXPECT_EQ(Image().Design().picture, "preview");
  EXPECT_EQ(sys_->Windows().ParentOf(Form().WindowHandle()), kHost);
}

TEST_F(Preview, ReadsNoSettingsAndLeavesTheCursorAndTheMusicAlone) {
  ASSERT_EQ(Start(u"/p 1234"), Outcome::kStillRunning);
  EXPECT_EQ(sys_->PrivateProfile().Reads(), 0);
  EXPECT_EQ(sys_->Log().Count(Op::kShowCursor), 0u);
  EXPECT_EQ(sys_->Log().Count(Op::kNote), 0u) << "no music call";
  EXPECT_EQ(sys_->Log().Count(Op::kClaimInstance), 0u);
  EXPECT_EQ(Form().Pictures().size(), 0u) << "no scene";
}

// The window covers the part of the host the screen shows, its left, top,
// width and height in twips of the host; the picture keeps its place over the
// whole host, in pixels of the window.
struct FillCase {
  const char* name;
  tk::Rect host;
  int twips_per_pixel;
  std::array<double, 4> window;
  std::array<double, 4> picture;
  std::pair<int, int> screen = {4000, 4000};
};

void PrintTo(const FillCase& c, std::ostream* os) { *os << c.name; }

class PreviewFills : public Preview, public testing::WithParamInterface<FillCase> {};

TEST_P(PreviewFills, TheHostWithThePictureStretched) {
  const FillCase& c = GetParam();
  ASSERT_EQ(Start(u"/p 1234", c.host, c.twips_per_pixel, c.screen), Outcome::kStillRunning);
  const auto move = sys_->Log().Only(Op::kFormMove).at(0).As<tk::test::FormMoveArgs>();
  EXPECT_EQ((std::array{move.left, move.top, move.width, move.height}), c.window);
  EXPECT_EQ((std::array{Image().Left(), Image().Top(), Image().Width(), Image().Height()}),
            c.picture);
  EXPECT_EQ(Image().PictureSize(), (std::pair{152, 112}));
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, PreviewFills,
    // clang-format off
    testing::Values(
        // The picture at its own size.
        FillCase{"picture_size", {40, 60, 192, 172}, 15, {0, 0, 2280, 1680}, {0, 0, 152, 112}},
        FillCase{"stretched", {300, 200, 500, 350}, 15, {0, 0, 3000, 2250}, {0, 0, 200, 150}},
        FillCase{"at_120_dpi", {0, 0, 200, 150}, 12, {0, 0, 2400, 1800}, {0, 0, 200, 150}},
        FillCase{"largest_in_twips", {0, 0, 2184, 2184}, 15, {0, 0, 32760, 32760},
                 {0, 0, 2184, 2184}},
        // Beyond 32767 twips the size is kept whole, not lost.
        FillCase{"wider_than_twips_hold", {10, 0, 2210, 150}, 15, {0, 0, 33000, 2250},
                 {0, 0, 2200, 150}},
        FillCase{"taller_than_twips_hold", {0, 0, 200, 3000}, 15, {0, 0, 3000, 45000},
                 {0, 0, 200, 3000}},
        FillCase{"empty", {5, 5, 5, 5}, 15, {0, 0, 0, 0}, {0, 0, 0, 0}},
        // Only what the screen shows of a host is drawn, however large the host.
        FillCase{"larger_than_the_screen", {0, 0, 30000, 20000}, 15, {0, 0, 15360, 11520},
                 {0, 0, 30000, 20000}, {1024, 768}},
        FillCase{"over_the_left_and_top", {-100, -50, 100, 100}, 15, {1500, 750, 1500, 1500},
                 {-100, -50, 200, 150}, {1024, 768}},
        FillCase{"over_the_right_and_bottom", {1000, 700, 1200, 850}, 15, {0, 0, 360, 1020},
                 {0, 0, 200, 150}, {1024, 768}},
        FillCase{"off_the_screen", {2000, 0, 2200, 150}, 15, {0, 0, 0, 2250},
                 {0, 0, 200, 150}, {1024, 768}}),
    // clang-format on
    [](const auto& info) { return std::string(info.param.name); });

struct NoWindowCase {
  const char* name;
  std::u16string tail;
  bool host_exists;
};

void PrintTo(const NoWindowCase& c, std::ostream* os) { *os << c.name; }

class PreviewOfNoWindow : public Preview, public testing::WithParamInterface<NoWindowCase> {};

TEST_P(PreviewOfNoWindow, EndsAtOnce) {
  const NoWindowCase& c = GetParam();
  EXPECT_EQ(Start(c.tail, c.host_exists ? std::optional(kPane) : std::nullopt), Outcome::kEnded);
  const auto calls = orvella::testing::Names(sys_->Log().Calls());
  EXPECT_EQ(calls, (std::vector<std::string>{"FindWindow", "FindWindow", "GetDesktopWindow",
                                             "GetWindowRect", "End"}));
  EXPECT_EQ(sys_->LastForm(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Handles, PreviewOfNoWindow,
                         testing::Values(NoWindowCase{"no_number", u"/p", true},
                                         NoWindowCase{"not_a_number", u"/p abc", true},
                                         NoWindowCase{"zero", u"/p 0", true},
                                         NoWindowCase{"no_such_window", u"/p 12345", true},
                                         NoWindowCase{"window_gone", u"/p 1234", false},
                                         NoWindowCase{"beyond_32_bits", u"/p 4294968530", true}),
                         [](const auto& info) { return std::string(info.param.name); });

// The desktop is no pane: a preview there would cover the whole screen, take
// no input and never end.
TEST_F(Preview, OfTheDesktopEndsAtOnce) {
  EXPECT_EQ(Start(u"/p " + std::u16string(u"1")), Outcome::kEnded);
  EXPECT_EQ(orvella::testing::Names(sys_->Log().Calls()),
            (std::vector<std::string>{"FindWindow", "FindWindow", "GetDesktopWindow", "End"}));
  EXPECT_EQ(sys_->LastForm(), nullptr);
}

TEST_F(Preview, FollowsAHostThatIsResized) {
  ASSERT_EQ(Start(u"/p 1234"), Outcome::kStillRunning);
  sys_->Windows().ResizeHost(kHost, {0, 0, 300, 200});
  NextTick();
  EXPECT_EQ(Described(sys_->Log().Only({Op::kGetWindowRect, Op::kFormMove, Op::kImageMove})),
            (std::vector<std::string>{"GetWindowRect(1234)", "GetWindowRect(1)",
                                      "FormMove(0, 0, 4500, 3000)", "ImageMove(0, 0, 300, 200)"}));

  // Moved, not resized: the window stays where it is in the host.
  sys_->Windows().ResizeHost(kHost, {50, 70, 350, 270});
  NextTick();
  EXPECT_EQ(Described(sys_->Log().Only({Op::kGetWindowRect, Op::kFormMove, Op::kImageMove})),
            (std::vector<std::string>{"GetWindowRect(1234)", "GetWindowRect(1)"}));

  // Moved half off the screen: the window shrinks to what is seen, the
  // picture stays put over the host.
  sys_->Windows().ResizeHost(kHost, {874, 70, 1174, 270});
  NextTick();
  EXPECT_EQ(Described(sys_->Log().Only({Op::kFormMove, Op::kImageMove})),
            (std::vector<std::string>{"FormMove(0, 0, 2250, 3000)", "ImageMove(0, 0, 300, 200)"}));
}

TEST_F(Preview, UnloadsWhenTheHostIsGoneAndPostsItselfAClose) {
  ASSERT_EQ(Start(u"/p 1234"), Outcome::kStillRunning);
  const std::string self = std::to_string(Form().WindowHandle());
  sys_->Windows().DestroyHost(kHost);
  NextTick();
  EXPECT_EQ(Described(sys_->Log().Only({Op::kUnload, Op::kPostMessage})),
            (std::vector<std::string>{"Unload()", "PostMessage(" + self + ", 16, 0, 0)"}));
  EXPECT_EQ(sys_->Log().Count(Op::kEnd), 0u) << "the program ends with its last window";
}

TEST_F(Preview, TakesNoInput) {
  ASSERT_EQ(Start(u"/p 1234"), Outcome::kStillRunning);
  const tk::InputHandlers& handlers = Form().Handlers();
  EXPECT_FALSE(handlers.key_down || handlers.mouse_down || handlers.mouse_move);
  using Kind = tk::test::Input::Kind;
  sys_->AtYield(1, {.kind = Kind::kKey});
  sys_->AtYield(2, {.kind = Kind::kMouseDown, .x = 10, .y = 10});
  sys_->AtYield(3, {.kind = Kind::kMouseMove, .x = 90, .y = 70});
  for (int i = 0; i < 3; ++i) NextTick();
  EXPECT_EQ(sys_->Log().Count(Op::kUnload), 0u);
  EXPECT_TRUE(Form().Shown());
}

}  // namespace
