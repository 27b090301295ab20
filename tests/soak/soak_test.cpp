// Each soak case for 25 minutes of shows: at least three passes even with the
// fact lines, so that two of them are held to the first full one.
#include <gtest/gtest.h>

#include "tests/soak/soak_run.h"

namespace orvella::soak {

// A failing case names itself.
void PrintTo(const SoakCase& c, std::ostream* os) {
  *os << (c.DataMode == 1 ? "Facts_" : "NoFacts_") << c.name;
}

}  // namespace orvella::soak

namespace {

using orvella::soak::Figures;
using orvella::soak::SoakCase;

class ShortSoak : public testing::TestWithParam<SoakCase> {};

TEST_P(ShortSoak, StaysFlatAndDriftsNot) {
  const Figures f = orvella::soak::Soak(GetParam(), 25.0 / 60);
  EXPECT_GE(f.passes, 3);
  EXPECT_TRUE(f.ended);
  EXPECT_EQ(f.findings.count, 0);
  for (const auto& what : f.findings.first) ADD_FAILURE() << what;
}

INSTANTIATE_TEST_SUITE_P(Cases, ShortSoak, testing::ValuesIn(orvella::soak::SoakCases()),
                         [](const testing::TestParamInfo<SoakCase>& info) {
                           return std::string(info.param.DataMode == 1 ? "Facts_" : "NoFacts_") +
                                  info.param.name;
                         });

}  // namespace
