// The settings file as a Japanese system has it: Shift-JIS, read through the
// ANSI code page 932. Its key names must reach GetPrivateProfileStringA in
// that code page for the file to count at all.
#include "program.h"
#include "screen.h"
#include "wine_test.h"

namespace wine {
namespace {

using namespace e2e;

// [Section] / 惑星ﾃﾞｰﾀ= 0, the key in Shift-JIS: 惑 98 66, 星 90 AF, and the
// half-width ﾃﾞｰﾀ in one byte each.
constexpr char kDataOffInShiftJis[] = "[Section]\r\n\x98\x66\x90\xAF\xC3\xDE\xB0\xC0= 0\r\n";

constexpr milliseconds kNameAppears{20000};
// With the fact lines on they come 100 frames after the name, some six
// seconds, and take much longer than this to cross the screen.
constexpr milliseconds kTickerWouldShow{12000};

using WineSettings = WineTest;

TEST_F(WineSettings, DataModeZeroInAShiftJisFileShowsNoTicker) {
  e2e::Process& saver = StartSaver({"/s"}, kDataOffInShiftJis);
  ASSERT_TRUE(saver.Started());
  ASSERT_TRUE(e2e::WaitForSaverWindow(Display(), saver)) << "no visible window titled Orvella_Main";
  const auto named =
      ShotWhen(kNameAppears, [](const QImage& s) { return Count(s, kNameBand, Yellow) > 20; });
  ASSERT_TRUE(named && Count(*named, kNameBand, Yellow) > 20) << "no yellow name caption";

  const auto ticking =
      ShotWhen(kTickerWouldShow, [](const QImage& s) { return Count(s, kTickerBand, White) > 0; });
  ASSERT_TRUE(ticking.has_value());
  EXPECT_EQ(Count(*ticking, kTickerBand, White), 0) << "a ticker with the fact lines off";
  EXPECT_TRUE(saver.Running());
}

}  // namespace
}  // namespace wine
