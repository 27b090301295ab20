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

namespace {

template <typename Render>
std::vector<std::string> Rendered(const std::vector<tk::test::Call>& calls, Render render) {
  std::vector<std::string> out;
  for (const auto& c : calls) {
    if (c.op == tk::test::Op::kNote) {
      out.emplace_back(c.text.begin(), c.text.end());
    } else {
      out.push_back(render(c));
    }
  }
  return out;
}

}  // namespace

std::vector<std::string> Names(const std::vector<tk::test::Call>& calls) {
  return Rendered(calls,
                  [](const tk::test::Call& c) { return std::string(tk::test::NameOf(c.op)); });
}

std::vector<std::string> Described(const std::vector<tk::test::Call>& calls) {
  return Rendered(calls, [](const tk::test::Call& c) { return c.ToString(); });
}

std::vector<std::string> Repeated(int times, const std::vector<std::string>& frame) {
  std::vector<std::string> out;
  for (int i = 0; i < times; ++i) out.insert(out.end(), frame.begin(), frame.end());
  return out;
}

std::vector<std::string> Joined(std::initializer_list<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (const auto& part : parts) out.insert(out.end(), part.begin(), part.end());
  return out;
}

}  // namespace orvella::testing
