#include "helper_program.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "program.h"
#include "tests/support/process.h"
#include "wine_session.h"

namespace wine {
namespace {

// Wine takes a second or so to start a program; a helper waits for nothing
// longer than its saver's reply.
constexpr e2e::milliseconds kHelperTimeout{15000};

std::string Contents(const std::string& path) {
  std::ifstream file(path, std::ios::binary);
  std::ostringstream text;
  text << file.rdbuf();
  return text.str();
}

}  // namespace

// Through a file, not a pipe: a wineserver that the helper's Wine starts would
// hold a pipe open long after the helper has gone.
HelperRun RunHelper(const std::string& name, const std::vector<std::string>& args) {
  const std::string log = e2e::OutputPath("helper." + name + ".log");
  std::filesystem::remove(log);
  std::vector<std::string> argv{"wine", std::string(ORVELLA_WINE_HELPERS) + "/" + name + ".exe"};
  argv.insert(argv.end(), args.begin(), args.end());
  HelperRun run;
  {
    e2e::Process helper(argv, WineSession::Current()->Env(), log);
    run.exit_code = helper.WaitFor(kHelperTimeout);
  }
  run.output = Contents(log);
  return run;
}

}  // namespace wine
