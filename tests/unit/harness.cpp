#include "tests/unit/harness.h"

#include "scene/saver_window.h"
#include "startup/startup.h"

namespace orvella::testing {

Outcome RunProgram(tk::test::TestSystem& sys, Music& music) {
  try {
    Settings settings;
    Main(sys, settings, music);
  } catch (const tk::test::ProgramEnded&) {
    return Outcome::kEnded;
  } catch (const tk::test::ScriptFinished&) {
    return Outcome::kStillRunning;
  }
  return Outcome::kStillRunning;
}

SaverRun RunSaver(tk::test::TestSystem& sys, const Settings& settings, Music& music) {
  SaverRun run{std::make_unique<Saver>(sys, settings, music), Outcome::kStillRunning};
  try {
    LoadSaverWindow(*run.saver);
  } catch (const tk::test::ProgramEnded&) {
    run.outcome = Outcome::kEnded;
  } catch (const tk::test::ScriptFinished&) {
  }
  return run;
}

std::vector<std::string> Names(const std::vector<tk::test::Call>& calls) {
  std::vector<std::string> out;
  for (const auto& c : calls) {
    if (c.op == tk::test::Op::kNote) {
      out.emplace_back(c.text.begin(), c.text.end());
    } else {
      out.emplace_back(tk::test::NameOf(c.op));
    }
  }
  return out;
}

}  // namespace orvella::testing
