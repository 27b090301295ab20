// The base of the end-to-end suites: each suite gets an X server of its own.
// Without the tools to run and drive the program the tests fail in CI, where
// they are part of the bargain, and are skipped elsewhere.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "tests/support/virtual_display.h"

namespace e2e {

class DisplayTest : public testing::Test {
 protected:
  static void SetUpTestSuite() { StartDisplay("1024x768x24"); }
  static void TearDownTestSuite();
  // For a suite that needs a screen of another size ("WIDTHxHEIGHTxDEPTH").
  static void StartDisplay(const std::string& screen);
  void SetUp() override;

  static const VirtualDisplay& Display() { return *display_; }
  // The running test's full name, for the files it leaves behind.
  static std::string TestName();

 private:
  static std::unique_ptr<VirtualDisplay> display_;
};

}  // namespace e2e
