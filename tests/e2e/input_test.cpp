// What ends the saver and what does not. The pointer rests inside the disc
// at (400, 300) when the saver starts; the moves of each case are made so that
// a case means the same whichever position the saver takes as the first one
// seen, the resting one or the first move's.
#include "display_test.h"
#include "program.h"
#include "screen.h"
#include "tests/support/x_connection.h"

namespace e2e {
namespace {

using Command = std::vector<std::string>;  // one xdotool command

struct InputCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<Command> input;
  bool ends;
  // Waits for the first planet's name and moves the pointer within it first:
  // a caption is drawn by the form, and what happens over it is the form's.
  bool over_caption = false;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class SaverInput : public DisplayTest, public testing::WithParamInterface<InputCase> {};

void Send(const VirtualDisplay& display, const std::vector<Command>& input) {
  for (const Command& command : input) {
    ASSERT_TRUE(Xdotool(display, command)) << "xdotool " << testing::PrintToString(command);
    // Several frames apart, so that each move reaches the saver on its own
    // rather than merged with the next.
    SleepFor(milliseconds(300));
  }
}

constexpr milliseconds kCaptionAppears{20000};

// The yellow name's bounding box, once it is on the screen.
std::optional<QRect> CaptionBox(const VirtualDisplay& display, const std::string& name) {
  QRect box;
  const auto shows_name = [&](const QImage& shot) {
    box = QRect();
    for (int y = kNameBand.top(); y <= kNameBand.bottom(); ++y) {
      for (int x = kNameBand.left(); x <= kNameBand.right(); ++x) {
        if (Yellow(shot.pixelColor(x, y))) box |= QRect(x, y, 1, 1);
      }
    }
    return box.width() >= 8 && box.height() >= 8;
  };
  const std::optional<QImage> shot =
      WaitForScreenshot(display, OutputPath(name + ".png"), kCaptionAppears, shows_name);
  if (!shot || !shows_name(*shot)) return std::nullopt;
  return box;
}

// Two moves inside the caption that change both coordinates.
std::vector<Command> MovesOver(const QRect& box) {
  return {{"mousemove", std::to_string(box.left() + 2), std::to_string(box.top() + 2)},
          {"mousemove", std::to_string(box.right() - 2), std::to_string(box.bottom() - 2)}};
}

TEST_P(SaverInput, EndsTheSaverOrNot) {
  const InputCase& c = GetParam();
  ASSERT_TRUE(Xdotool(Display(), {"mousemove", "400", "300"}));
  const auto saver = StartProgram(Display(), c.args, TestName());
  ASSERT_TRUE(saver->Started());
  ASSERT_TRUE(WaitForSaverWindow(Display(), *saver)) << "no visible window titled Orvella_Main";
  ASSERT_TRUE(WaitForFirstFrames(Display(), TestName() + ".first")) << "no first frames";
  // A saver that is only looked at leaves the keyboard and the pointer alone.
  if (!c.args.empty()) {
    ASSERT_TRUE(WaitUntil(kEndsAtOnce, [&] { return InputTaken(Display().Name()); }))
        << "the saver did not take the keyboard and the pointer";
  }
  if (c.over_caption) {
    const std::optional<QRect> caption = CaptionBox(Display(), TestName() + ".caption");
    ASSERT_TRUE(caption) << "no planet name came up";
    ASSERT_NO_FATAL_FAILURE(Send(Display(), MovesOver(*caption)));
  }

  ASSERT_NO_FATAL_FAILURE(Send(Display(), c.input));
  if (c.ends) {
    EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0) << "the saver did not end";
    return;
  }
  EXPECT_FALSE(saver->WaitFor(milliseconds(1500))) << "the saver ended";
  // Still listening: a key ends it.
  ASSERT_NO_FATAL_FAILURE(Send(Display(), {{"key", "x"}}));
  EXPECT_EQ(saver->WaitFor(kEndsOnInput), 0) << "a key did not end the saver";
}

const InputCase kCases[] = {
    {"key", {"/s"}, {{"key", "x"}}, true},
    {"modifier_key", {"/s"}, {{"key", "Shift_L"}}, true},
    {"left_click", {"/s"}, {{"click", "1"}}, true},
    {"right_click", {"/s"}, {{"click", "3"}}, true},
    // The side buttons, back and forward, are buttons like the others.
    {"side_button_8", {"/s"}, {{"click", "8"}}, true},
    {"side_button_9", {"/s"}, {{"click", "9"}}, true},
    {"moves_over_the_caption", {"/s"}, {}, true, true},
    {"no_switch_click_on_the_caption", {}, {{"click", "1"}}, true, true},
    {"diagonal_move", {"/s"}, {{"mousemove", "450", "350"}, {"mousemove", "550", "450"}}, true},
    // Each keeps one coordinate of both candidate first positions.
    {"horizontal_moves",
     {"/s"},
     {{"mousemove", "500", "300"}, {"mousemove", "600", "300"}, {"mousemove", "450", "300"}},
     false},
    {"vertical_moves",
     {"/s"},
     {{"mousemove", "400", "400"}, {"mousemove", "400", "500"}, {"mousemove", "400", "350"}},
     false},
    // Without a switch the saver is being looked at: only a key or a click ends it.
    {"no_switch_diagonal_moves",
     {},
     {{"mousemove", "450", "350"},
      {"mousemove", "550", "450"},
      {"mousemove", "300", "200"},
      {"mousemove", "650", "550"}},
     false},
    {"no_switch_click_on_disc", {}, {{"click", "1"}}, true},
    {"no_switch_click_beside_disc", {}, {{"mousemove", "50", "50"}, {"click", "1"}}, true},
};

INSTANTIATE_TEST_SUITE_P(Cases, SaverInput, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
