// Orvella.scr /p <hwnd> inside a host window of a helper program: Windows
// sees a child window titled "Preview Window" filling the host, holding the
// picture's window, following the host's size and going with the host, and
// the program ending then. A handle that names no window ends it at once.
#include "helper_program.h"
#include "wine_test.h"

namespace wine {
namespace {

using WinePreview = WineTest;

TEST_F(WinePreview, BecomesAChildOfTheHostAndEndsWithIt) {
  const HelperRun host = RunHelper("preview_host", {ORVELLA_PROGRAM});
  ASSERT_EQ(host.exit_code, 0) << host.output;
  // Its standard output is a Windows text stream.
  std::string output = host.output;
  std::erase(output, '\r');
  // Places are left, top, width and height in the parent's client area.
  for (const char* seen : {"child=1", "style_child=1", "place=0,0,200,150", "image=0,0,200,150",
                           "resized=0,0,300,200", "resized_image=0,0,300,200", "ended=1 exit=0"}) {
    EXPECT_NE(output.find(std::string(seen) + "\n"), std::string::npos) << seen << "\n" << output;
  }
}

TEST_F(WinePreview, OfNoWindowEndsAtOnce) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"/p", "0"}, {"/p", "12345"}, {"/p"}, {"/p", "abc"}}) {
    e2e::Process& preview = StartSaver(args);
    ASSERT_TRUE(preview.Started());
    EXPECT_EQ(preview.WaitFor(kEndsAtOnce), 0) << testing::PrintToString(args);
  }
}

}  // namespace
}  // namespace wine
