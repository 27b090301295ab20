// The Linux conventions beside the Windows switches: --help and --version,
// each alone on the command line, print to standard output and end, before
// any display is needed.
#pragma once

#include <optional>

namespace tk::qt {

// The modes and the hack's options, line by line.
const char* UsageText();

// The exit status after printing, or nothing when the arguments are not one
// of these two alone.
std::optional<int> AnswerUsageQuestion(int argc, const char* const* argv);

}  // namespace tk::qt
