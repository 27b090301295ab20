#include "toolkit/qt/hack_options.h"

#include <gtest/gtest.h>

#include <vector>

namespace tk::qt {
namespace {

struct HackCase {
  const char* name;
  std::vector<const char*> args;  // after the program's own path
  const char* environment;        // XSCREENSAVER_WINDOW, or nullptr
  bool hack;
  std::uint32_t window;
  const char* error;  // a part of the message; empty for none
};

void PrintTo(const HackCase& c, std::ostream* os) { *os << c.name; }

class HackStartTest : public ::testing::TestWithParam<HackCase> {};

TEST_P(HackStartTest, NamesTheHostsWindowOrSaysWhyNot) {
  const HackCase& c = GetParam();
  std::vector<const char*> argv{"/usr/libexec/xscreensaver/orvella"};
  argv.insert(argv.end(), c.args.begin(), c.args.end());
  const std::optional<HackStart> start =
      HackStartOf(static_cast<int>(argv.size()), argv.data(), c.environment);
  ASSERT_EQ(start.has_value(), c.hack);
  if (!start) return;
  if (*c.error == '\0') {
    EXPECT_EQ(start->error, "");
    EXPECT_EQ(start->window, c.window);
  } else {
    EXPECT_NE(start->error.find(c.error), std::string::npos) << start->error;
  }
}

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
    {"root_with_more", {"-root", "-fps"}, nullptr, false, 0, ""},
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
    {"window_id_with_more", {"-window-id", "12", "-fps"}, nullptr, false, 0, ""},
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
};

INSTANTIATE_TEST_SUITE_P(CommandLines, HackStartTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tk::qt
