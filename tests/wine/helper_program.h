// The Windows helper programs of tests/wine/helpers, each run to its end under
// the session's Wine: how it ended and what it printed.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace wine {

struct HelperRun {
  std::optional<int> exit_code;  // nothing if it had to be killed
  std::string output;            // its standard output and error, Wine's messages among them
};

// `name` is the helper's file name without ".exe".
HelperRun RunHelper(const std::string& name, const std::vector<std::string>& args = {});

}  // namespace wine
