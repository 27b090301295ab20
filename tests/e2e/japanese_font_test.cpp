// The captions in either of the Japanese fonts the package may bring
// (fonts-ipafont-gothic or fonts-noto-cjk), each alone on a fontconfig of the
// test's own that holds nothing else; with no font at all they are boxes,
// which shows that the look at the glyphs tells the two apart.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "display_test.h"
#include "program.h"
#include "screen.h"

namespace e2e {
namespace {

namespace fs = std::filesystem;

constexpr milliseconds kToolTimeout{5000};
constexpr milliseconds kNameComesUp{20000};

// The most separate runs of yellow in one column of the name band: a box
// has two (its top and bottom), 星 or an e three and more.
int MostRunsInAColumn(const QImage& shot) {
  int most = 0;
  for (int x = kNameBand.left(); x <= kNameBand.right(); ++x) {
    int runs = 0;
    bool in_run = false;
    for (int y = kNameBand.top(); y <= kNameBand.bottom(); ++y) {
      const bool yellow = Yellow(shot.pixelColor(x, y));
      runs += yellow && !in_run;
      in_run = yellow;
    }
    most = std::max(most, runs);
  }
  return most;
}

struct FontCase {
  const char* name;
  const char* family;  // the one font to be had, or empty for none
  bool glyphs;
};

void PrintTo(const FontCase& c, std::ostream* os) { *os << c.name; }

class JapaneseFont : public DisplayTest, public testing::WithParamInterface<FontCase> {
 protected:
  // The folder of the family's file as the system's own fontconfig finds it,
  // or empty when that finds another family.
  static std::string FolderOf(const std::string& family) {
    const ToolResult found =
        RunTool({"fc-match", "-f", "%{family[0]}\n%{file}", family}, {}, kToolTimeout);
    const std::size_t line = found.output.find('\n');
    if (found.exit_code != 0 || line == std::string::npos) return "";
    if (found.output.substr(0, line) != family) return "";
    return fs::path(found.output.substr(line + 1)).parent_path().string();
  }

  // A configuration that holds only that folder.
  std::string Configuration(const std::string& fonts) const {
    const fs::path folder = OutputPath(TestName() + ".fontconfig");
    fs::remove_all(folder);
    fs::create_directories(folder / "empty");
    const fs::path file = folder / "fonts.conf";
    std::ofstream(file) << "<?xml version=\"1.0\"?>\n<!DOCTYPE fontconfig SYSTEM \"fonts.dtd\">\n"
                        << "<fontconfig>\n  <dir>"
                        << (fonts.empty() ? (folder / "empty").string() : fonts)
                        << "</dir>\n  <cachedir>" << (folder / "cache").string()
                        << "</cachedir>\n</fontconfig>\n";
    return file.string();
  }
};

TEST_P(JapaneseFont, CaptionsShowInTheOnlyFontThereIs) {
  std::string fonts;
  if (*GetParam().family != '\0') {
    fonts = FolderOf(GetParam().family);
    if (fonts.empty()) {
      GTEST_SKIP() << "not installed: " << GetParam().family << " (bash scripts/deps.sh test)";
    }
  }
  const std::string home = FreshHome(TestName());
  EnvOverrides env = HomeEnv(home);
  env.push_back("FONTCONFIG_FILE=" + Configuration(fonts));
  const auto saver = StartProgramIn(Display(), ProgramFolder(TestName()), {"/s"}, TestName(), env);
  ASSERT_TRUE(WaitForSaverWindow(Display(), *saver));
  std::optional<QImage> shot;
  ASSERT_TRUE(WaitUntil(kNameComesUp, [&] {
    shot = Screenshot(Display(), TestName());
    return shot && Count(*shot, kNameBand, Yellow) > 20;
  })) << "no planet's name came up";
  if (GetParam().glyphs) {
    EXPECT_GE(MostRunsInAColumn(*shot), 3) << "the name is boxes";
  } else {
    EXPECT_LE(MostRunsInAColumn(*shot), 2) << "the name shows in a font that is not there";
  }
  Xdotool(Display(), {"key", "x"});
  EXPECT_TRUE(saver->WaitFor(kEndsOnInput));
}

INSTANTIATE_TEST_SUITE_P(Fonts, JapaneseFont,
                         testing::Values(FontCase{"ipafont_gothic", "IPAPGothic", true},
                                         FontCase{"noto_cjk", "Noto Sans CJK JP", true},
                                         FontCase{"none", "", false}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace e2e
