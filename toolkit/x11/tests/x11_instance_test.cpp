/*
 * Checks that an X selection works as a lock between programs: one connection claims it, further
 * claims fail, its own included, and closing the connection frees it for another.
 */
#include "toolkit/x11/x11_instance.h"

#include <gtest/gtest.h>

#include "tests/support/virtual_display.h"
#include "tests/support/x_connection.h"

namespace tk::qt {
namespace {

// Each connection stands for one program.
TEST(ClaimX11Selection, OneConnectionHoldsItUntilItCloses) {
  e2e::VirtualDisplay server;
  if (server.Name().empty()) GTEST_SKIP() << "no Xvfb to run an X server";
  e2e::DisplayConnection first = e2e::OpenDisplay(server.Name());
  e2e::DisplayConnection second = e2e::OpenDisplay(server.Name());
  ASSERT_TRUE(first && second);
  // The name ends in the screen's number, 0 here, which keeps claims on different screens apart.
  const std::string name = InstanceSelectionName(first.get());
  EXPECT_EQ(name, "ORVELLA_INSTANCE_S0");

  EXPECT_TRUE(ClaimX11Selection(first.get(), name));
  EXPECT_FALSE(ClaimX11Selection(second.get(), name));
  EXPECT_FALSE(ClaimX11Selection(first.get(), name)) << "a second claim of the holder's own";
  // Another screen's, or another program's, is another selection.
  EXPECT_TRUE(ClaimX11Selection(second.get(), "ORVELLA_INSTANCE_S1"));

  // The X server drops a client's selections when its connection ends, so no explicit release is
  // needed.
  first.reset();
  EXPECT_TRUE(ClaimX11Selection(second.get(), name)) << "not given back with the connection";
}

}  // namespace
}  // namespace tk::qt
