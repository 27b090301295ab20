// The files Windows reads one way are read the same way here, and what is
// written into them reads back, in the file's own form. The same files go
// through Windows itself in the Wine tests.
#include <gtest/gtest.h>

#include "toolkit/posix/file_text.h"
#include "toolkit/posix/posix_profile.h"
#include "toolkit/posix/tests/temp_folder.h"
#include "toolkit/posix/tests/windows_profile_cases.h"

namespace tk::posix {
namespace {

using testing::ReadBytes;
using testing::ReadCase;
using testing::TempFolder;
using testing::Widen;
using testing::WriteBytes;
using testing::WriteCase;

template <typename Case>
class WindowsProfileTest : public ::testing::TestWithParam<Case> {
 protected:
  TempFolder folder_;
  const std::string path_ = folder_.File("Orvella.ini");
  const Text ini_ = Widen(path_);
  PosixProfile profile_{CodePage(testing::kWindowsCodePage)};
};

template <typename Case>
std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  return info.param.name;
}

using ReadsAsWindows = WindowsProfileTest<ReadCase>;

TEST_P(ReadsAsWindows, TheSameValue) {
  const ReadCase& c = GetParam();
  WriteBytes(path_, c.file);
  EXPECT_EQ(profile_.ReadString(c.section, c.key, ini_), c.value.value_or(u""));
}

INSTANTIATE_TEST_SUITE_P(Files, ReadsAsWindows, ::testing::ValuesIn(testing::WindowsReadCases()),
                         CaseName<ReadCase>);

using WritesForWindows = WindowsProfileTest<WriteCase>;

TEST_P(WritesForWindows, WhatReadsBackInTheFilesOwnForm) {
  const WriteCase& c = GetParam();
  WriteBytes(path_, c.before);
  ASSERT_TRUE(profile_.WriteString(u"Section", c.key, c.value, ini_));
  EXPECT_EQ(profile_.ReadString(u"Section", c.key, ini_), c.value);
  if (!c.kept_key.empty()) {
    EXPECT_EQ(profile_.ReadString(u"Section", c.kept_key, ini_), c.kept_value);
  }
  const auto after = ReadBytes(path_);
  ASSERT_TRUE(after.has_value());
  EXPECT_EQ(TextOfFile(*after).form, TextOfFile(c.before).form);
}

INSTANTIATE_TEST_SUITE_P(Files, WritesForWindows, ::testing::ValuesIn(testing::WindowsWriteCases()),
                         CaseName<WriteCase>);

}  // namespace
}  // namespace tk::posix
