/*
 * Checks how HackStartOf tells a hack's command line from other starts, and what it reads from
 * one. The first table covers the choice of window, from the options or the environment value, and
 * the refusals. A smaller test covers which refusals ask for the usage text. The second table
 * always starts from -root with a valid environment value and covers the frame rate, the facts and
 * the display. The environment value is passed as an argument, so the tests do not touch the
 * process's own environment.
 */
#include "toolkit/linux/hack_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace tk::qt {
namespace {

// One command line with the result expected of it. Three outcomes are told apart: no hack at all,
// a hack with a window, and a hack refused with a message.
struct HackCase {
  const char* name;
  std::vector<const char*> args;  // after the program's own path
  // An empty string counts the same as nullptr: with no arguments there is then no hack, and with
  // -root the window stays 0.
  const char* environment;        // XSCREENSAVER_WINDOW, or nullptr
  // False where HackStartOf must return nothing. "-window-id=12" is such a row, since option names
  // are compared whole and the argument matches none of them.
  bool hack;
  // Compared only for a hack without an error; the 0 in the other rows is a filler. Where it is
  // compared, 0 means the root window. The text "010" must give 10, as only a 0x prefix changes
  // the base, and 4294967295 is the largest id that fits 32 bits.
  std::uint32_t window;
  const char* error;  // a part of the message; empty for none
};

// Names the row in a failure message instead of dumping the struct's bytes.
void PrintTo(const HackCase& c, std::ostream* os) { *os << c.name; }

// Holds nothing of its own; each row reaches the test through GetParam.
class HackStartTest : public ::testing::TestWithParam<HackCase> {};

TEST_P(HackStartTest, NamesTheHostsWindowOrSaysWhyNot) {
  const HackCase& c = GetParam();
  std::vector<const char*> argv{"/usr/libexec/xscreensaver/orvella"};
  // No null pointer ends this array, unlike main's argv; that suffices because HackStartOf goes by
  // the count alone.
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const std::optional<HackStart> start =
      HackStartOf(static_cast<int>(argv.size()), argv.data(), c.environment);
  // A mismatch ends the test here, so the lines below never dereference an empty result.
  ASSERT_EQ(start.has_value(), c.hack);
  // Reached without a value only when the row expects no hack, and then nothing is left to
  // compare.
  if (!start) return;
  // The empty case needs its own exact comparison: a search for an empty string succeeds in any
  // message, so it would let an unexpected error pass.
  if (*c.error == '\0') {
    EXPECT_EQ(start->error, "");
    EXPECT_EQ(start->window, c.window);
  } else {
    // The whole message is printed on failure, as the row holds only a part of it.
    EXPECT_NE(start->error.find(c.error), std::string::npos) << start->error;
  }
}

// clang-format off
const HackCase kCases[] = {
    {"no_arguments", {}, nullptr, false, 0, ""},
    {"saver_switch", {"/s"}, nullptr, false, 0, ""},
    {"saver_switch_under_a_host", {"/s"}, "4194310", false, 0, ""},
    {"preview_under_a_host", {"/p", "1234"}, "4194310", false, 0, ""},
    {"dialog_under_a_host", {"/c"}, "4194310", false, 0, ""},
    {"no_arguments_under_a_host", {}, "4194310", true, 4194310, ""},
    {"no_arguments_empty_variable", {}, "", false, 0, ""},
    {"root", {"-root"}, nullptr, true, 0, ""},
    {"root_double_dash", {"--root"}, nullptr, true, 0, ""},
    {"root_empty_variable", {"-root"}, "", true, 0, ""},
    {"root_under_a_host", {"-root"}, "4194310", true, 4194310, ""},
    {"root_under_a_host_hex", {"--root"}, "0x40000A", true, 0x40000A, ""},
    {"root_bad_variable", {"-root"}, "window", true, 0, "XSCREENSAVER_WINDOW"},
    {"root_with_fps", {"-root", "-fps"}, nullptr, true, 0, ""},
    {"root_in_capitals", {"-ROOT"}, nullptr, false, 0, ""},
    {"window_id_decimal", {"-window-id", "4194310"}, nullptr, true, 4194310, ""},
    {"window_id_hex", {"-window-id", "0x40000a"}, nullptr, true, 0x40000A, ""},
    {"window_id_hex_capital_x", {"-window-id", "0X1F"}, nullptr, true, 0x1F, ""},
    {"window_id_double_dash", {"--window-id", "77"}, nullptr, true, 77, ""},
    {"window_id_leading_zero_is_decimal", {"-window-id", "010"}, nullptr, true, 10, ""},
    {"window_id_largest", {"-window-id", "4294967295"}, nullptr, true, 0xFFFFFFFF, ""},
    {"window_id_wins_over_the_variable", {"-window-id", "12"}, "34", true, 12, ""},
    {"window_id_missing", {"-window-id"}, nullptr, true, 0, "needs a window id"},
    {"window_id_word", {"-window-id", "abc"}, nullptr, true, 0, "\"abc\""},
    {"window_id_trailing_letter", {"-window-id", "12a"}, nullptr, true, 0, "\"12a\""},
    {"window_id_bare_prefix", {"-window-id", "0x"}, nullptr, true, 0, "\"0x\""},
    {"window_id_hex_digit_beyond_f", {"-window-id", "0x1g"}, nullptr, true, 0, "\"0x1g\""},
    {"window_id_zero", {"-window-id", "0"}, nullptr, true, 0, "\"0\""},
    {"window_id_negative", {"-window-id", "-5"}, nullptr, true, 0, "\"-5\""},
    {"window_id_plus", {"-window-id", "+5"}, nullptr, true, 0, "\"+5\""},
    {"window_id_blank_before", {"-window-id", " 12"}, nullptr, true, 0, "\" 12\""},
    {"window_id_empty", {"-window-id", ""}, nullptr, true, 0, "\"\""},
    {"window_id_beyond_32_bits", {"-window-id", "4294967296"}, nullptr, true, 0, "4294967296"},
    {"window_id_hex_beyond_32_bits", {"-window-id", "0x100000000"}, nullptr, true, 0, "0x1000"},
    {"window_id_with_fps", {"-window-id", "12", "-fps"}, nullptr, true, 12, ""},
    {"root_and_window_id_as_the_settings_preview_gives_them",
     {"-root", "--window-id", "0x400EE5"},
     "0x400EE5",
     true,
     0x400EE5,
     ""},
    {"window_id_then_root", {"-window-id", "12", "-root"}, "34", true, 12, ""},
    {"root_twice", {"-root", "--root"}, nullptr, true, 0, ""},
    {"the_last_window_id_wins",
     {"-window-id", "12", "-window-id", "0x22"},
     nullptr,
     true,
     0x22,
     ""},
    {"root_then_a_window_id_missing",
     {"-root", "-window-id"},
     nullptr,
     true,
     0,
     "-window-id needs a window id"},
    {"root_then_a_bad_window_id", {"-root", "--window-id", "x1"}, "34", true, 0, "\"x1\""},
    {"window_id_one_word", {"-window-id=12"}, nullptr, false, 0, ""},
    {"fps_alone_is_the_root", {"-fps"}, nullptr, true, 0, ""},
    {"display_alone_is_the_root", {"--display", ":3"}, nullptr, true, 0, ""},
    {"root_then_an_unknown_option", {"-root", "-delay", "20000"}, nullptr, true, 0,
     "unrecognised option: -delay"},
    {"unknown_option_before_the_root", {"-window", "-root"}, "34", true, 0,
     "unrecognised option: -window"},
    {"saver_switch_before_the_root", {"/s", "-root"}, nullptr, false, 0, ""},
    {"dialog_switch_before_the_fps", {"-C", "-fps"}, "34", false, 0, ""},
    {"preview_switch_before_a_window_id", {"/p", "-window-id", "12"}, nullptr, false, 0, ""},
    // As the start-up reads it: the saver, by its second character.
    {"unknown_option_like_a_saver_switch_before_the_root", {"-speed", "3", "-root"}, nullptr,
     false, 0, ""},
    {"root_then_a_saver_switch", {"-root", "/s"}, nullptr, true, 0, "unrecognised option: /s"},
    {"empty_argument_before_the_root", {"", "-root"}, nullptr, true, 0,
     "unrecognised option: "},
    {"capitals_beside_the_root", {"-root", "-FPS"}, nullptr, true, 0, "unrecognised option: -FPS"},
    {"three_dashes_beside_the_root", {"-root", "---fps"}, nullptr, true, 0,
     "unrecognised option: ---fps"},
    {"bare_double_dash_beside_the_root", {"-root", "--"}, nullptr, true, 0,
     "unrecognised option: --"},
    {"unknown_option_under_a_host_alone", {"-delay", "20000"}, "34", false, 0, ""},
    {"display_missing", {"-root", "-display"}, nullptr, true, 0, "-display needs a display"},
    {"bad_window_id_before_a_good_one", {"-window-id", "x", "-window-id", "12"}, nullptr, true, 0,
     "\"x\""},
};
// clang-format on

INSTANTIATE_TEST_SUITE_P(CommandLines, HackStartTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Only an option the show does not know brings the usage with its error.
TEST(HackStartUsage, FollowsAnUnknownOptionOnly) {
  // -root makes this a hack's command, so -foo is refused as unknown. With -foo alone no argument
  // would be a hack option and there would be no result to dereference.
  const char* unknown[] = {"orvella", "-root", "-foo"};
  // Without a 0x prefix the base is 10, and the letter a has the digit value 10, so the id is
  // refused at its first character.
  const char* bad_id[] = {"orvella", "-window-id", "abc"};
  // A refusal is still a HackStart with its error filled in, which is why both results can be
  // dereferenced directly.
  EXPECT_TRUE(HackStartOf(3, unknown, nullptr)->show_usage);
  EXPECT_FALSE(HackStartOf(3, bad_id, nullptr)->show_usage);
}

// One set of show options with the values they must leave behind; no row here expects an error.
struct ShowCase {
  const char* name;
  // These follow both the program's name and a leading -root.
  std::vector<const char*> args;
  bool fps;
  // Three states: nothing leaves the choice to the settings, while false is an explicit -no-facts.
  std::optional<bool> facts;
  const char* display;
};

// Serves the second table as the overload for HackCase serves the first.
void PrintTo(const ShowCase& c, std::ostream* os) { *os << c.name; }

class HackShowTest : public ::testing::TestWithParam<ShowCase> {};

TEST_P(HackShowTest, TakesTheShowsOptionsTheLastOfEachKindCounting) {
  const ShowCase& c = GetParam();
  // -root sets no id, so the window comes from the environment value passed below, even in the row
  // without further options.
  std::vector<const char*> argv{"orvella", "-root"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const std::optional<HackStart> start =
      HackStartOf(static_cast<int>(argv.size()), argv.data(), "0x400EE5");
  // Stops before the dereferences below if no hack was recognised.
  ASSERT_TRUE(start);
  EXPECT_EQ(start->error, "");
  // The same id in every row shows that the show options leave the window alone; the row that also
  // gives --window-id repeats this id.
  EXPECT_EQ(start->window, 0x400EE5u);
  EXPECT_EQ(start->fps, c.fps);
  // Compares the optionals themselves, so a missing choice does not pass for false.
  EXPECT_EQ(start->facts, c.facts);
  EXPECT_EQ(start->display, c.display);
}

// Each option overwrites its field as it is read: "-fps", "--no-fps" sets true and then false, and
// the reversed pair ends at true.
const ShowCase kShowCases[] = {
    {"none", {}, false, std::nullopt, ""},
    {"fps", {"-fps"}, true, std::nullopt, ""},
    {"fps_double_dash", {"--fps"}, true, std::nullopt, ""},
    {"fps_then_no_fps", {"-fps", "--no-fps"}, false, std::nullopt, ""},
    {"no_fps_then_fps", {"-no-fps", "-fps"}, true, std::nullopt, ""},
    {"facts", {"-facts"}, false, true, ""},
    {"no_facts", {"-no-facts"}, false, false, ""},
    {"no_facts_double_dash", {"--no-facts"}, false, false, ""},
    {"facts_then_no_facts", {"--facts", "-no-facts"}, false, false, ""},
    {"no_facts_then_facts", {"-no-facts", "-facts"}, false, true, ""},
    {"display", {"-display", "host:1.0"}, false, std::nullopt, "host:1.0"},
    {"the_last_display", {"--display", ":1", "-display", ":2"}, false, std::nullopt, ":2"},
    {"all_between_root_and_window_ids",
     {"-fps", "--window-id", "0x400EE5", "-no-facts", "-display", ":5"},
     true,
     false,
     ":5"},
};

// The row's name becomes part of the test's name, so names must be unique in the table and hold
// only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Options, HackShowTest, ::testing::ValuesIn(kShowCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tk::qt
