// The program under test on a virtual display, and the tools that drive and
// watch it: xdotool for windows, keys and the pointer, ImageMagick's import
// for screenshots.
#pragma once

#include <QImage>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "tests/support/process.h"
#include "tests/support/screenshot.h"
#include "tests/support/virtual_display.h"
#include "tests/support/wait.h"

namespace e2e {

// How long a start that should end at once, or an input that should end the
// saver, may take; and how long a saver may take to show its window.
inline constexpr milliseconds kEndsAtOnce{2000};
inline constexpr milliseconds kEndsOnInput{3000};
inline constexpr milliseconds kWindowAppears{10000};

// Whether a program of that name is on PATH.
bool OnPath(const std::string& program);

// The tools the tests need that are not installed, by name; empty when all are.
std::string MissingTools();

// Where screenshots and logs go, under the build directory; "name" is made
// safe for a file name.
std::string OutputPath(const std::string& name);

std::unique_ptr<Process> StartProgram(const VirtualDisplay& display,
                                      const std::vector<std::string>& args,
                                      const std::string& log_name);

// A folder of its own, made afresh, holding a copy of the program; whatever
// the test puts beside the copy is beside the program. It lies where another
// user may reach it (under /tmp, gone with the test process), so that the
// program may run as nobody.
std::string ProgramFolder(const std::string& log_name);
// Starts that copy; `env` adds to the display's environment, and `runner`,
// when given, is the command that runs it (setpriv, say, for another user).
std::unique_ptr<Process> StartProgramIn(const VirtualDisplay& display, const std::string& folder,
                                        const std::vector<std::string>& args,
                                        const std::string& log_name, const EnvOverrides& env = {},
                                        const std::vector<std::string>& runner = {});

// A home folder of its own, made afresh with an empty .config in it, where
// ProgramFolder's are, and the environment that gives it to the program: no
// start then reads the real user's settings.
std::string FreshHome(const std::string& log_name);
EnvOverrides HomeEnv(const std::string& home);

// Starts a copy of the program in a folder of its own, beside a settings
// file holding `ini` (none when it is empty): the settings live next to the
// program. `env` adds to the display's environment.
std::unique_ptr<Process> StartProgramWithSettings(const VirtualDisplay& display,
                                                  const std::string& ini,
                                                  const std::vector<std::string>& args,
                                                  const std::string& log_name,
                                                  const EnvOverrides& env = {});

// The visible top-level windows whose titles match the regular expression.
std::vector<std::string> VisibleWindows(const VirtualDisplay& display, const std::string& title);
// The visible top-level windows titled exactly "Orvella_Main".
std::vector<std::string> SaverWindows(const VirtualDisplay& display);
// False when it has not come in time, or the saver ended before it did.
bool WaitForSaverWindow(const VirtualDisplay& display, Process& saver);

// Screenshots until the saver's first frames show on the whole screen; that
// shot, kept as OutputPath(name + ".png"), or nothing when they did not
// come in time.
std::optional<QImage> WaitForFirstFrames(const VirtualDisplay& display, const std::string& name);

// True when xdotool ran the command and succeeded.
bool Xdotool(const VirtualDisplay& display, const std::vector<std::string>& args);

// The whole screen, kept as OutputPath(name + ".png").
std::optional<QImage> Screenshot(const VirtualDisplay& display, const std::string& name);

}  // namespace e2e
