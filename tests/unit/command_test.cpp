// The image button: its state machine driven by simulated pointer, button,
// focus and timer events; the face it paints; its property store.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "toolkit/test/recorded_args.h"
#include "toolkit/test/test_system.h"
#include "widgets/command.h"

namespace {

using orvella::Command;
using orvella::MemoryPropertyBag;
using orvella::PropertyBag;
using orvella::PropertyValue;
using tk::test::Op;
using tk::test::TestSystem;

const tk::Font kDialogFont{
    .name = u"ＭＳ Ｐゴシック", .point_size = 9.75, .japanese_charset = true};
const tk::Font kAmbientFont{.name = u"Ambient", .point_size = 9};

// clang-format off
enum class Event {
  kMove, kLeftDown, kLeftUp, kRightDown, kRightUp, kFocus, kBlur, kTickAway, kTickOver,
  kSpaceDown, kSpaceUp,
};
// clang-format on

// One button on a dialog form, loaded from a design holding its caption and
// font as the dialog's buttons are.
struct Button {
  explicit Button(tk::Place place = {6660, 2580, 1215, 375})
      : form(sys.Dialogs().CreateDialogForm({.caption = u"f", .width = 8445, .height = 3945})),
        command(sys.Dialogs(), form, place, kAmbientFont) {
    surface = sys.Dialogs().LastForm()->SurfaceWithCaption(u"Command");
  }

  // The dialog's buttons carry only their caption and font.
  void Load(const tk::Text& caption = u"設定") {
    MemoryPropertyBag design;
    design.WriteProperty("Caption", caption, tk::Text(u"Command"));
    design.WriteProperty("Font", kDialogFont, kAmbientFont);
    command.ReadProperties(design);
  }

  void Fire(Event e) {
    const auto& h = surface->Handlers();
    auto mouse = [](int button) { return tk::MouseEvent{.button = button}; };
    switch (e) {
      case Event::kMove: h.mouse_move(mouse(0)); break;
      case Event::kLeftDown: h.mouse_down(mouse(tk::kLeftButton)); break;
      case Event::kLeftUp: h.mouse_up(mouse(tk::kLeftButton)); break;
      case Event::kRightDown: h.mouse_down(mouse(tk::kRightButton)); break;
      case Event::kRightUp: h.mouse_up(mouse(tk::kRightButton)); break;
      case Event::kFocus: h.got_focus(); break;
      case Event::kBlur: h.lost_focus(); break;
      case Event::kTickAway: Tick(form.WindowHandle()); break;
      case Event::kTickOver: Tick(surface->WindowHandle()); break;
      case Event::kSpaceDown: h.space_down(); break;
      case Event::kSpaceUp: h.space_up(); break;
    }
  }

  void Tick(tk::Hwnd under_pointer) {
    sys.Dialogs().window_under_pointer = under_pointer;
    sys.Sleep(100);
    sys.DoEvents();
  }

  // The state pictures painted since the log was last cleared: the first of
  // each face's eight pieces names it.
  std::vector<std::string> Faces() {
    std::vector<std::string> faces;
    const auto pieces = sys.Log().Only(Op::kPaintPicture);
    for (std::size_t i = 0; i < pieces.size(); i += 8) {
      faces.emplace_back(pieces[i].text.begin() + 7, pieces[i].text.end());
    }
    return faces;
  }

  TestSystem sys;
  tk::DialogForm& form;
  Command command;
  tk::test::TestSurface* surface = nullptr;
};

TEST(ImageButton, FollowsTheStateTable) {
  using enum Event;
  struct Case {
    const char* name;
    std::vector<Event> events;
    std::vector<std::string> faces;
    std::uint8_t state;
    int clicks;
    bool initialized = true;
    bool enabled = true;
    // clang-format off
  } cases[] = {
      {"hover, press and release over a focused control",
       {kFocus, kMove, kLeftDown, kLeftUp},
       {"selected", "highlightselect", "pressed", "highlightselect"}, 4, 1},
      {"a hovered control gets the focus, then a release",
       {kMove, kFocus, kLeftUp}, {"highlight", "pressed", "highlightselect"}, 4, 1},
      {"press and release while hovered", {kMove, kLeftDown, kLeftUp},
       {"highlight", "pressed", "normal"}, 2, 1},
      {"a second move paints nothing more", {kMove, kMove}, {"highlight"}, 2, 0},
      {"right button in state 1", {kRightDown, kRightUp}, {}, 1, 1},
      {"right button in state 2", {kMove, kRightDown, kRightUp}, {"highlight"}, 2, 1},
      {"right button in state 4", {kFocus, kMove, kRightUp},
       {"selected", "highlightselect"}, 4, 1},
      {"release in state 3 raises nothing", {kFocus, kLeftDown, kLeftUp},
       {"selected", "pressed"}, 3, 0},
      {"drag off until a tick, back over, release: no click",
       {kFocus, kMove, kLeftDown, kTickAway, kMove, kLeftUp},
       {"selected", "highlightselect", "pressed", "selected"}, 3, 0},
      {"after the release a move brings the hover back",
       {kFocus, kMove, kLeftDown, kTickAway, kLeftUp, kMove},
       {"selected", "highlightselect", "pressed", "selected", "highlightselect"}, 4, 0},
      {"the pointer leaves a hovered control", {kMove, kTickAway}, {"highlight", "normal"}, 1, 0},
      {"the pointer leaves a focused hovered control", {kFocus, kMove, kTickAway},
       {"selected", "highlightselect", "selected"}, 3, 0},
      {"a tick over the control changes nothing", {kMove, kTickOver}, {"highlight"}, 2, 0},
      {"losing the focus", {kFocus, kBlur}, {"selected", "normal"}, 1, 0},
      {"losing the focus in state 1 paints nothing", {kBlur}, {}, 1, 0},
      {"not initialised: no hover until the focus",
       {kMove, kFocus, kMove}, {"selected", "highlightselect"}, 4, 0, false},
      {"disabled: ignores everything",
       {kMove, kFocus, kLeftDown, kLeftUp, kRightUp, kTickAway, kBlur, kSpaceDown, kSpaceUp},
       {}, 1, 0, true, false},
      // The keyboard's press: the focused face sinks and comes back, and the
      // release clicks, in state 3 as well.
      {"space on a focused control", {kFocus, kSpaceDown, kSpaceUp},
       {"selected", "pressed", "selected"}, 3, 1},
      {"space on a focused hovered control", {kFocus, kMove, kSpaceDown, kSpaceUp},
       {"selected", "highlightselect", "pressed", "highlightselect"}, 4, 1},
      {"a space release without its press", {kFocus, kSpaceUp}, {"selected"}, 3, 0},
      {"the focus lost with space held: its release is no press",
       {kFocus, kSpaceDown, kBlur, kSpaceUp}, {"selected", "pressed", "normal"}, 1, 0},
  };
  // clang-format on
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Button b;
    b.Load();
    if (c.initialized) b.command.Initialize();
    if (!c.enabled) b.command.SetEnabled(num::kFalse);
    int clicks = 0;
    b.command.OnClick([&clicks] { ++clicks; });
    b.sys.Log().Clear();
    for (Event e : c.events) b.Fire(e);
    EXPECT_EQ(b.Faces(), c.faces);
    EXPECT_EQ(b.command.ButtonState(), c.state);
    EXPECT_EQ(clicks, c.clicks);
  }
}

// Tab passes a disabled button by and stops at an enabled one; a control
// fresh from the toolbox is disabled.
TEST(ImageButton, TabStopsOnlyWhileEnabled) {
  Button b;
  EXPECT_FALSE(b.surface->TabStop());
  b.Load();
  EXPECT_TRUE(b.surface->TabStop());
  b.command.SetEnabled(num::kFalse);
  EXPECT_FALSE(b.surface->TabStop());
  b.command.SetEnabled(num::kTrue);
  EXPECT_TRUE(b.surface->TabStop());
}

TEST(ImageButton, ADisabledControlShowsTheDisabledFaceGreyed) {
  Button b;
  b.Load();
  b.sys.Log().Clear();
  b.command.SetEnabled(num::kFalse);
  EXPECT_EQ(b.Faces(), std::vector<std::string>{"disable"});
  EXPECT_FALSE(b.surface->Label(0).Enabled());
  b.command.SetEnabled(num::kTrue);
  EXPECT_TRUE(b.surface->Label(0).Enabled());
}

TEST(ImageButton, AResizeRepaintsTheEnabledFaceWhateverTheState) {
  Button b;
  b.Load();
  b.command.Initialize();
  b.Fire(Event::kFocus);
  b.sys.Log().Clear();
  b.surface->Resize(1215, 315);
  EXPECT_EQ(b.Faces(), std::vector<std::string>{"normal"});
  EXPECT_EQ(b.command.ButtonState(), Command::kSelected);
  EXPECT_EQ(b.surface->Label(0).Now().place.top, 50);
}

TEST(ImageButton, CentresTheCaptionAcrossAndPlacesItsTop) {
  struct Case {
    int height;
    int top;
  } cases[] = {{375, 80}, {315, 50}, {376, 80}, {378, 82}};
  for (const Case& c : cases) {
    Button b({0, 0, 555, c.height});
    b.Load();
    const tk::Place& caption = b.surface->Label(0).Now().place;
    EXPECT_EQ(caption, (tk::Place{0, c.top, 555, 195})) << c.height;
  }
}

TEST(ImageButton, DrawsTheEightBorderPiecesInOrder) {
  Button b;
  b.sys.Log().Clear();
  b.Load();
  std::vector<std::vector<double>> pieces;
  const auto calls = b.sys.Log().Only(Op::kPaintPicture);
  ASSERT_GE(calls.size(), 8u);
  for (std::size_t i = 0; i < 8; ++i) {
    const auto p = calls[i].As<tk::test::PaintPictureArgs>();
    pieces.push_back(
        {p.x, p.y, p.width, p.height, p.source_x, p.source_y, p.source_width, p.source_height});
    EXPECT_EQ(calls[i].text, u"button_normal");
  }
  const std::vector<std::vector<double>> expected = {
      {1, 1, 60, 60, 0, 0, 60, 60},          {60, 1, 1095, 60, 60, 1, 840, 60},
      {1155, 1, 60, 60, 900, 1, 60, 60},     {1155, 60, 60, 255, 900, 60, 60, 255},
      {1155, 315, 60, 60, 900, 315, 60, 60}, {60, 315, 1095, 60, 60, 315, 840, 60},
      {1, 315, 60, 60, 0, 315, 60, 60},      {1, 60, 60, 255, 1, 60, 60, 255},
  };
  EXPECT_EQ(pieces, expected);
}

TEST(ImageButton, PaintsAFaceAsClearGradientBorderShow) {
  Button b;
  b.Load();
  b.sys.Log().Clear();
  b.command.SetEnabled(num::kTrue);
  std::vector<Op> ops = b.sys.Log().Ops();
  std::vector<Op> expected = {Op::kSurfaceClear, Op::kGradientFill, Op::kSurfaceRefresh};
  expected.insert(expected.end(), 8, Op::kPaintPicture);
  expected.push_back(Op::kSurfaceRefresh);
  EXPECT_EQ(ops, expected);
}

TEST(ImageButton, GradientRunsFromWhiteToTheTintOrReversedWhenHovered) {
  const tk::TriVertex white{.x = 0, .y = 0, .red = 0xFF00, .green = 0xFF00, .blue = 0xFF00};
  const tk::TriVertex tint{.x = 80, .y = 24, .red = 0xC600, .green = 0xC500, .blue = 0xD700};
  Button b;
  b.Load();
  b.command.Initialize();
  const auto& normal = b.surface->Gradients().back();
  EXPECT_EQ(normal.vertices, (std::vector<tk::TriVertex>{white, tint}));
  EXPECT_EQ(normal.rects, (std::vector<tk::GradientRect>{{1, 0}}));
  EXPECT_EQ(normal.mode, tk::kGradientFillRectV);

  b.Fire(Event::kMove);
  EXPECT_TRUE(b.command.Reversed());
  tk::TriVertex tint_at_top = white;
  tk::TriVertex white_at_bottom = tint;
  std::swap(tint_at_top.red, white_at_bottom.red);
  std::swap(tint_at_top.green, white_at_bottom.green);
  std::swap(tint_at_top.blue, white_at_bottom.blue);
  EXPECT_EQ(b.surface->Gradients().back().vertices,
            (std::vector<tk::TriVertex>{tint_at_top, white_at_bottom}));

  // State 4 keeps the last direction; state 3 and 1 turn it back.
  b.Fire(Event::kFocus);
  EXPECT_TRUE(b.command.Reversed());
  b.Fire(Event::kTickAway);
  EXPECT_FALSE(b.command.Reversed());
}

TEST(ImageButton, ThePollAsksWhereThePointerIsEveryHundredMilliseconds) {
  Button b;
  b.Load();
  b.sys.Dialogs().pointer = tk::Point{123, 45};
  b.sys.Log().Clear();
  b.sys.Sleep(99);
  b.sys.DoEvents();
  EXPECT_EQ(b.sys.Log().Count(Op::kGetCursorPos), 0u);
  b.sys.Sleep(1);
  b.sys.DoEvents();
  const auto asked = b.sys.Log().Only(Op::kWindowFromPoint);
  ASSERT_EQ(asked.size(), 1u);
  const auto point = asked[0].As<tk::test::WindowFromPointArgs>();
  EXPECT_EQ(point.x, 123);
  EXPECT_EQ(point.y, 45);
}

// Notes the names read and written, in order, around a store in memory.
class RecordingBag final : public PropertyBag {
 public:
  PropertyValue ReadProperty(const std::string& name, const PropertyValue& d) override {
    reads.push_back({name, d});
    return store.ReadProperty(name, d);
  }
  void WriteProperty(const std::string& name, const PropertyValue& v,
                     const PropertyValue& d) override {
    writes.push_back({name, d});
    store.WriteProperty(name, v, d);
  }
  MemoryPropertyBag store;
  std::vector<std::pair<std::string, PropertyValue>> reads;
  std::vector<std::pair<std::string, PropertyValue>> writes;
};

using Named = std::vector<std::pair<std::string, PropertyValue>>;

TEST(ImageButtonStore, WritesAndReadsTheNamesInOrderWithTheirDefaults) {
  Button b;
  RecordingBag bag;
  b.command.ReadProperties(bag);
  b.command.WriteProperties(bag);
  EXPECT_EQ(bag.reads, (Named{{"Enabled", std::int64_t{-1}},
                              {"Caption", tk::Text(u"Command1")},
                              {"Font", kAmbientFont},
                              {"FirstRun", std::int64_t{1}},
                              {"FontColour", std::int64_t{0}},
                              {"Visible", std::int64_t{1}}}));
  EXPECT_EQ(bag.writes, (Named{{"Enabled", std::int64_t{-1}},
                               {"Caption", tk::Text(u"Command")},
                               {"FirstRun", std::int64_t{1}},
                               {"Font", kAmbientFont},
                               {"FontColour", std::int64_t{0}},
                               {"Visible", std::int64_t{1}}}));
}

TEST(ImageButtonStore, KeepsOnlyWhatDiffersFromTheDefaults) {
  Button b;
  b.Load();
  EXPECT_EQ(b.command.Caption(), u"設定");
  EXPECT_EQ(b.command.Font(), kDialogFont);
  MemoryPropertyBag bag;
  b.command.WriteProperties(bag);
  EXPECT_EQ(bag.Stored(), (std::map<std::string, PropertyValue>{{"Caption", tk::Text(u"設定")},
                                                                {"Font", kDialogFont}}));
}

TEST(ImageButtonStore, ACaptionOfCommandComesBackAsCommand1) {
  Button b;
  b.Load(u"Command");
  EXPECT_EQ(b.command.Caption(), u"Command1");
}

TEST(ImageButtonStore, AnEmptyStoreGivesTheReadingDefaults) {
  Button b;
  MemoryPropertyBag empty;
  b.command.SetVisible(0);
  b.command.ReadProperties(empty);
  EXPECT_EQ(b.command.Enabled(), num::kTrue);
  EXPECT_EQ(b.command.Caption(), u"Command1");
  EXPECT_EQ(b.command.Font(), kAmbientFont);
  EXPECT_EQ(b.command.FontColour(), 0);
  EXPECT_EQ(b.command.Visible(), 255);
}

TEST(ImageButtonStore, AFreshControlIsStoredDisabledAndComesAliveOnTheFirstReading) {
  Button fresh;
  MemoryPropertyBag bag;
  fresh.command.WriteProperties(bag);
  EXPECT_EQ(bag.Stored().at("Enabled"), PropertyValue(std::int64_t{0}));
  EXPECT_EQ(bag.Stored().at("FirstRun"), PropertyValue(std::int64_t{0}));

  Button copy;
  copy.sys.Log().Clear();
  copy.command.ReadProperties(bag);
  EXPECT_EQ(copy.Faces(), std::vector<std::string>{}) << "disabled: no face";
  EXPECT_EQ(copy.command.Enabled(), num::kTrue);
  EXPECT_EQ(copy.Faces(), std::vector<std::string>{"normal"});
}

TEST(ImageButtonStore, WithoutAFirstRunTheCaptionTurnsBlack) {
  MemoryPropertyBag bag;
  bag.WriteProperty("FirstRun", std::int64_t{0}, std::int64_t{1});
  bag.WriteProperty("FontColour", std::int64_t{0x123456}, std::int64_t{0});
  Button b;
  b.command.ReadProperties(bag);
  EXPECT_EQ(b.surface->Label(0).ForeColour(), 0u);
  b.command.SetFontColour(0x654321);
  EXPECT_EQ(b.command.FontColour(), 0);
}

TEST(ImageButton, VisibleSwitchesTheBackgroundAndReadsAsAByte) {
  Button b;
  b.Load();
  b.sys.Log().Clear();
  b.command.SetVisible(0);
  EXPECT_EQ(b.command.Visible(), 0);
  EXPECT_FALSE(b.surface->Opaque());
  EXPECT_EQ(b.Faces(), std::vector<std::string>{});
  b.command.SetVisible(7);
  EXPECT_EQ(b.command.Visible(), 255);
  EXPECT_EQ(b.Faces(), std::vector<std::string>{"normal"});
}

}  // namespace
