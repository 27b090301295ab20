// Captions moving side by side on a real X server, as the show's ticker moves
// its two lines of facts: after each frame the screen shows them whole, the
// second's first columns too, where the first has just left, at Qt's scale of
// 1 and of 1.5.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "tests/support/process.h"
#include "tests/support/virtual_display.h"

namespace tk::qt {
namespace {

using namespace std::chrono_literals;

constexpr int kLooks = 6;  // as many as the probe reports

class X11Ticker : public ::testing::TestWithParam<const char*> {};

TEST_P(X11Ticker, EachFrameShowsTheCaptionsWholeAtTheirSeam) {
  e2e::VirtualDisplay server;
  if (server.Name().empty()) GTEST_SKIP() << "no Xvfb to run an X server";
  e2e::Process probe({ORVELLA_QT_TICKER_PROBE},
                     {"DISPLAY=" + server.Name(), "QT_QPA_PLATFORM=xcb",
                      std::string("QT_SCALE_FACTOR=") + GetParam()},
                     "", e2e::Pipes{.output = true});
  ASSERT_TRUE(probe.Started());
  for (int look = 0; look < kLooks; ++look) {
    const std::optional<std::string> line = probe.ReadLine(20s);
    ASSERT_TRUE(line) << "the probe ended after " << look << " looks";
    int seam = 0;
    int differs = 0;
    ASSERT_EQ(std::sscanf(line->c_str(), "seam %d differs %d", &seam, &differs), 2) << *line;
    // Lines run through the seam: a seam drawn late would show.
    EXPECT_GT(seam, 0) << "look " << look;
    EXPECT_EQ(differs, 0) << "look " << look;
  }
}

INSTANTIATE_TEST_SUITE_P(Scales, X11Ticker, testing::Values("1", "1.5"), [](const auto& info) {
  std::string name = std::string("Scale") + info.param;
  for (char& c : name) c = c == '.' ? '_' : c;
  return name;
});

}  // namespace
}  // namespace tk::qt
