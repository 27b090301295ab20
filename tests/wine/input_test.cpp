// What input ends Orvella.scr under Wine: a key and every mouse button, the
// side buttons among them (Wine makes X buttons 8 and 9 XBUTTON1 and
// XBUTTON2), on the disc and beside it. The pointer rests on the disc, in the
// middle of the screen, when the saver starts.
#include "key_latency.h"
#include "program.h"
#include "wine_test.h"

namespace wine {
namespace {

using Command = std::vector<std::string>;  // one xdotool command

struct InputCase {
  const char* name;
  std::vector<std::string> args;
  std::vector<Command> input;
};

void PrintTo(const InputCase& c, std::ostream* os) { *os << c.name; }

class WineInput : public WineTest, public testing::WithParamInterface<InputCase> {};

TEST_P(WineInput, EndsTheSaver) {
  const InputCase& c = GetParam();
  e2e::Process& saver = StartSaver(c.args);
  ASSERT_TRUE(saver.Started());
  ASSERT_TRUE(e2e::WaitForSaverWindow(Display(), saver)) << "no visible window titled Orvella_Main";
  ASSERT_TRUE(e2e::WaitForFirstFrames(Display(), TestName() + ".first")) << "no first frames";
  for (const Command& command : c.input) {
    ASSERT_TRUE(e2e::Xdotool(Display(), command)) << "xdotool " << testing::PrintToString(command);
    // Several frames apart, so that a move reaches the saver on its own.
    e2e::SleepFor(milliseconds(300));
  }
  EXPECT_EQ(saver.WaitFor(kEndsOnInput), 0) << "the saver did not end";
}

const InputCase kCases[] = {
    {"key", {"/s"}, {{"key", "x"}}},
    {"left_click", {"/s"}, {{"click", "1"}}},
    {"middle_click", {"/s"}, {{"click", "2"}}},
    {"right_click", {"/s"}, {{"click", "3"}}},
    {"back_button", {"/s"}, {{"click", "8"}}},
    {"forward_button", {"/s"}, {{"click", "9"}}},
    // Without a switch the move there does not end it; the click on the form does.
    {"no_switch_back_button_beside_disc", {}, {{"mousemove", "50", "50"}, {"click", "8"}}},
};

INSTANTIATE_TEST_SUITE_P(Cases, WineInput, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

class WineKeyLatency : public WineTest {};

// The pause of a star-flight frame gives way to the input.
TEST_F(WineKeyLatency, KeyDuringAStarFlightPauseEndsTheSaverAtOnce) {
  constexpr int kTries = 7;
  const std::vector<double> times = e2e::KeyToEndTimes(
      Display(), kTries,
      [&](int) {
        e2e::Process& saver = StartSaver({"/s"});
        return saver.Started() ? &saver : nullptr;
      },
      e2e::Ending::kWindow, kEndsOnInput);
  ASSERT_EQ(times.size(), kTries) << "a saver did not start or did not end on its key";
  // Wine takes some two seconds more to take a program's window away, so
  // what tells is how the time varies with where in the frame the key
  // fell: by up to the whole pause when the key waits for it to end, some
  // 30 ms between the second fastest and the second slowest of the keys
  // spread through the frame. Those two, since a loaded machine may hold one
  // end up or let the other through early.
  EXPECT_LT(times[kTries - 2] - times[1], 15)
      << "ms from the key to the end: " << testing::PrintToString(times);
}

}  // namespace
}  // namespace wine
