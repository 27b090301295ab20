#include "cursor_watch.h"

#include <cstdio>
#include <fstream>
#include <regex>

#include "helper_program.h"

namespace wine {

std::optional<CursorState> CursorNow() {
  const HelperRun run = RunHelper("cursor_state");
  const std::size_t at = run.output.find("showing=");
  if (run.exit_code != 0 || at == std::string::npos) return std::nullopt;
  int showing = 0;
  int in_front = 0;
  const char* said = run.output.c_str() + at;
  if (std::sscanf(said, "showing=%d saver_in_front=%d", &showing, &in_front) != 2) {
    return std::nullopt;
  }
  return CursorState{.showing = showing == 1, .saver_in_front = in_front == 1};
}

// Wine's trace line of the call, "...:trace:cursor:NtUserShowCursor 1, count=0"
// (user32's ShowCursor in older Wines).
std::vector<std::string> ShowCursorCalls(const std::string& log_path) {
  static const std::regex call(R"(trace:cursor:\w*ShowCursor ([01]), count=(-?\d+))");
  std::vector<std::string> calls;
  std::ifstream log(log_path, std::ios::binary);
  std::smatch found;
  for (std::string line; std::getline(log, line);) {
    if (!std::regex_search(line, found, call)) continue;
    calls.push_back((found[1] == "1" ? "show -> " : "hide -> ") + found[2].str());
  }
  return calls;
}

}  // namespace wine
