// --help and --version, each the whole command line, print to standard output
// and end with 0, with or without a display; the settings path they name is
// the one the program uses. Anything else after "--" stays an unknown switch.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "program.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr char kUsage[] =
    "Usage: orvella [/s | /p <window> | /c | --help | --version]\n"
    "       orvella -root | -window-id <window> [-fps] [-facts | -no-facts]\n"
    "  /s           run the screen saver, the cursor hidden\n"
    "  /p <window>  show the preview inside the given window\n"
    "  /c           open the settings dialog\n"
    "  (no switch)  run the screen saver with the cursor left visible: only a key\n"
    "               or a click ends it\n"
    "  --help       print this text\n"
    "  --version    print the version\n"
    "As an XScreenSaver hack, the whole show inside the host's window; input is\n"
    "the host's, and a signal (SIGTERM) ends it:\n"
    "  -root, --root  in the window $XSCREENSAVER_WINDOW names, else the root window\n"
    "  -window-id <window>, --window-id <window>\n"
    "                 in that window (an X window id, decimal or 0x-hex), even\n"
    "                 beside -root\n"
    "  (no switch)    in $XSCREENSAVER_WINDOW, when it is set\n"
    "  -fps           the frame rate and the load in the bottom left corner\n"
    "  -facts, -no-facts\n"
    "                 the ticker of planet facts on or off, over the settings\n"
    "  -display <display>\n"
    "                 the X display to run on\n"
    "Of the hacks on one display only the first plays the music (see /c).\n";

class Usage : public testing::Test {
 protected:
  void SetUp() override {
    fs::remove_all(root_);
    fs::create_directories(home_);
    fs::create_directories(folder_);
    fs::copy_file(ORVELLA_PROGRAM, folder_ / "orvella");
  }
  ToolResult Run(const std::vector<std::string>& args, EnvOverrides env) {
    std::vector<std::string> argv{(folder_ / "orvella").string()};
    argv.insert(argv.end(), args.begin(), args.end());
    env.push_back("HOME=" + home_.string());
    return RunTool(argv, env, kEndsAtOnce);
  }

  const fs::path root_ = OutputPath(std::string("Usage.") +
                                    testing::UnitTest::GetInstance()->current_test_info()->name());
  const fs::path home_ = root_ / "home";
  const fs::path folder_ = root_ / "program";
};

struct DisplayCase {
  const char* name;
  EnvOverrides env;
};

void PrintTo(const DisplayCase& c, std::ostream* os) { *os << c.name; }

class UsageWithOrWithoutDisplay : public Usage, public testing::WithParamInterface<DisplayCase> {};

TEST_P(UsageWithOrWithoutDisplay, HelpNamesTheModesAndTheUsersSettingsFile) {
  EnvOverrides env = GetParam().env;
  env.push_back("XDG_CONFIG_HOME");
  const ToolResult help = Run({"--help"}, env);
  EXPECT_EQ(help.exit_code, 0);
  EXPECT_EQ(help.output,
            std::string(kUsage) + "Settings: " + home_.string() + "/.config/orvella/Orvella.ini\n");
}

TEST_P(UsageWithOrWithoutDisplay, VersionIsTheProjects) {
  const ToolResult version = Run({"--version"}, GetParam().env);
  EXPECT_EQ(version.exit_code, 0);
  EXPECT_EQ(version.output, "orvella 1.0.0\n");
}

INSTANTIATE_TEST_SUITE_P(Displays, UsageWithOrWithoutDisplay,
                         testing::Values(DisplayCase{"no_display", {"DISPLAY", "QT_QPA_PLATFORM"}},
                                         DisplayCase{"no_server", {"DISPLAY=:59999"}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Usage, HelpNamesTheConfigHomeWhenItIsSet) {
  const ToolResult help = Run({"--help"}, {"DISPLAY", "XDG_CONFIG_HOME=/srv/conf"});
  EXPECT_TRUE(help.output.ends_with("\nSettings: /srv/conf/orvella/Orvella.ini\n")) << help.output;
}

TEST_F(Usage, HelpNamesTheFileBesideTheProgramWhenThereIsOne) {
  std::ofstream(folder_ / "Orvella.ini") << "";
  const ToolResult help = Run({"--help"}, {"DISPLAY"});
  EXPECT_TRUE(help.output.ends_with("\nSettings: " + (folder_ / "Orvella.ini").string() + "\n"))
      << help.output;
}

// Only the whole first and only argument is one of these; the rest end
// silently, as every unknown switch does.
TEST_F(Usage, OtherDoubleDashesEndSilently) {
  for (const std::vector<std::string>& args :
       {std::vector<std::string>{"--helpx"}, {"--version", "x"}, {"--help", "--help"}}) {
    const ToolResult result = Run(args, {"DISPLAY", "QT_QPA_PLATFORM"});
    EXPECT_EQ(result.exit_code, 0) << args[0];
    EXPECT_EQ(result.output, "") << args[0];
  }
}

}  // namespace
}  // namespace e2e
