#include "toolkit/x11/x11_instance.h"

#include <gtest/gtest.h>

#include "toolkit/qt/tests/xvfb.h"

namespace tk::qt {
namespace {

// Each connection stands for one program.
TEST(ClaimX11Selection, OneConnectionHoldsItUntilItCloses) {
  Xvfb server;
  if (server.DisplayName().empty()) GTEST_SKIP() << "no Xvfb to run an X server";
  DisplayConnection first = OpenDisplay(server.DisplayName());
  DisplayConnection second = OpenDisplay(server.DisplayName());
  ASSERT_TRUE(first && second);
  const std::string name = InstanceSelectionName(first.get());
  EXPECT_EQ(name, "ORVELLA_INSTANCE_S0");

  EXPECT_TRUE(ClaimX11Selection(first.get(), name));
  EXPECT_FALSE(ClaimX11Selection(second.get(), name));
  EXPECT_FALSE(ClaimX11Selection(first.get(), name)) << "a second claim of the holder's own";
  // Another screen's, or another program's, is another selection.
  EXPECT_TRUE(ClaimX11Selection(second.get(), "ORVELLA_INSTANCE_S1"));

  first.reset();
  EXPECT_TRUE(ClaimX11Selection(second.get(), name)) << "not given back with the connection";
}

}  // namespace
}  // namespace tk::qt
