// A pipe under a wave file's name is refused at once, not waited on for a
// writer: PlaySound's file is opened on the worker, and a worker held there
// would play nothing again.
#include "toolkit/mci/wave_file.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <future>

#include "toolkit/posix/tests/temp_folder.h"

namespace tk::mci {
namespace {

TEST(WaveFileTest, PipeIsRefusedWithoutWaitingForAWriter) {
  const posix::testing::TempFolder folder;
  const std::string path = folder.File("tone.wav");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  auto opened = std::async(std::launch::async, [&] { return WaveFile::Open(path).has_value(); });
  if (opened.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
    ADD_FAILURE() << "the open waits for a writer";
    // A writer lets it go, so that the test can end.
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  EXPECT_FALSE(opened.get());
}

}  // namespace
}  // namespace tk::mci
