// A preview whose host goes at once: its window destroyed, or the host
// program's connection closed, before the preview has come up, while it is
// coming up, or just after. The preview ends at once each time, and is never
// busy on the way.
#include "display_test.h"
#include "host_window.h"
#include "program.h"

namespace e2e {
namespace {

// A start and an end take some 50 ms; one busy until kEndsAtOnce, far more.
constexpr milliseconds kMostCpu{500};

enum class Way { kWindowDestroyed, kConnectionClosed };

struct HostDeath {
  std::string name;
  milliseconds after;  // from the preview's start
  Way way;
};

void PrintTo(const HostDeath& c, std::ostream* os) { *os << c.name; }

// The preview's start takes some tens of milliseconds: the host goes before
// it has come up, while it comes up and after.
std::vector<HostDeath> Cases() {
  std::vector<HostDeath> cases;
  for (const int ms : {0, 20, 40, 60, 80, 100, 150, 400}) {
    cases.push_back(
        {"DestroyedAfter" + std::to_string(ms) + "ms", milliseconds(ms), Way::kWindowDestroyed});
  }
  for (const int ms : {0, 40, 80, 150, 400}) {
    cases.push_back({"ConnectionClosedAfter" + std::to_string(ms) + "ms", milliseconds(ms),
                     Way::kConnectionClosed});
  }
  return cases;
}

class PreviewHostDies : public DisplayTest, public testing::WithParamInterface<HostDeath> {};

TEST_P(PreviewHostDies, ThePreviewEndsAtOnceAndIsNeverBusy) {
  auto host = std::make_unique<HostWindow>(Display(), QRect(100, 100, 200, 150));
  ASSERT_TRUE(host->Open());
  const auto preview = StartProgramIn(Display(), ProgramFolder(TestName()), {"/p", host->Id()},
                                      TestName(), HomeEnv(FreshHome(TestName())));
  ASSERT_TRUE(preview->Started());
  // The case is the moment of the preview's start at which the host goes.
  SleepFor(GetParam().after);
  if (GetParam().way == Way::kWindowDestroyed) host->Destroy();
  host.reset();
  EXPECT_EQ(preview->WaitFor(kEndsAtOnce), 0);
  EXPECT_LT(preview->CpuTime(), kMostCpu);
}

INSTANTIATE_TEST_SUITE_P(Hosts, PreviewHostDies, testing::ValuesIn(Cases()),
                         [](const auto& info) { return info.param.name; });

}  // namespace
}  // namespace e2e
