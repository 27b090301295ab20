#include "display_test.h"

#include <cstdlib>
#include <cstring>

#include "program.h"

namespace e2e {

std::unique_ptr<VirtualDisplay> DisplayTest::display_;

void DisplayTest::StartDisplay(const std::string& screen) {
  if (!MissingTools().empty()) return;
  const std::string suite = testing::UnitTest::GetInstance()->current_test_suite()->name();
  display_ = std::make_unique<VirtualDisplay>(OutputPath(suite + ".xvfb.log"), screen);
}

void DisplayTest::TearDownTestSuite() { display_.reset(); }

void DisplayTest::SetUp() {
  if (const std::string missing = MissingTools(); !missing.empty()) {
    const char* ci = std::getenv("CI");
    if (ci != nullptr && std::strcmp(ci, "true") == 0) {
      FAIL() << "the end-to-end tests need " << missing << " (bash scripts/deps.sh test)";
    }
    GTEST_SKIP() << "not installed: " << missing << " (bash scripts/deps.sh test)";
  }
  ASSERT_TRUE(display_ && display_->Started())
      << "Xvfb did not start; see its log in " << OutputPath("");
}

std::string DisplayTest::TestName() {
  const testing::TestInfo* test = testing::UnitTest::GetInstance()->current_test_info();
  return std::string(test->test_suite_name()) + "." + test->name();
}

}  // namespace e2e
