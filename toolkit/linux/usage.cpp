/*
 * Answers the two questions that end the program at once: its version, or the usage text with the
 * path of the settings file after it. The usage text is one constant, which UsageText also hands
 * out. The settings path is worked out only when --help asks for it, since that sets the process's
 * locale and looks up folders.
 */
#include "toolkit/linux/usage.h"

#include <clocale>
#include <cstdio>
#include <string>
#include <string_view>

#include "toolkit/posix/code_page.h"
#include "toolkit/posix/program_folder.h"
#include "toolkit/posix/settings_folder.h"

namespace tk::qt {
namespace {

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

// As the program will find it; the path's bytes as the file system has them.
std::string SettingsFile() {
  // The locale whose code page paths are decoded in, as Qt sets it later.
  std::setlocale(LC_ALL, "");
  // A program starts in the "C" locale, so the code page is read only after setlocale has taken up
  // the user's.
  const posix::CodePage code_page = posix::CodePage::OfLocale();
  const Text folder = posix::SettingsFolder(posix::ProgramFolder(code_page), code_page);
  if (folder.empty()) return "(none: no home folder is known)";
  // When the path cannot be encoded this is an empty string, so --help still prints the usage
  // text, with nothing after "Settings: ".
  return code_page.EncodePath(folder + u"/Orvella.ini").value_or(std::string());
}

}  // namespace

const char* UsageText() { return kUsage; }

std::optional<int> AnswerUsageQuestion(int argc, const char* const* argv) {
  // argc counts the program's name too, so 2 means exactly one argument: "--help -fps" makes it 3
  // and is left to the caller. The check must come before argv[1] is read, which is null when argc
  // is 1.
  if (argc != 2) return std::nullopt;
  const std::string_view argument = argv[1];
  if (argument == "--version") {
    std::printf("orvella %s\n", ORVELLA_VERSION);
  } else if (argument == "--help") {
    std::printf("%sSettings: %s\n", kUsage, SettingsFile().c_str());
  } else {
    return std::nullopt;
  }
  return 0;
}

}  // namespace tk::qt
