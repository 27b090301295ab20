// A pipe under a sound file's name is refused at once, not waited on for a
// writer: the files are opened on the worker, and a worker held there would
// play nothing again.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <functional>
#include <future>

#include "toolkit/mci/mp3_file.h"
#include "toolkit/mci/wave_file.h"
#include "toolkit/posix/tests/temp_folder.h"

namespace tk::mci {
namespace {

struct Reader {
  const char* name;
  std::function<bool(const std::string& path)> opens;
};

void PrintTo(const Reader& c, std::ostream* os) { *os << c.name; }

const Reader kReaders[] = {
    {"Wave", [](const std::string& p) { return WaveFile::Open(p) != nullptr; }},
    {"Mp3", [](const std::string& p) { return Mp3File::Open(p) != nullptr; }},
};

class PipeTest : public ::testing::TestWithParam<Reader> {};

TEST_P(PipeTest, IsRefusedWithoutWaitingForAWriter) {
  const posix::testing::TempFolder folder;
  const std::string path = folder.File("tone");
  ASSERT_EQ(mkfifo(path.c_str(), 0600), 0);
  auto opened = std::async(std::launch::async, [&] { return GetParam().opens(path); });
  if (opened.wait_for(std::chrono::seconds(2)) == std::future_status::timeout) {
    ADD_FAILURE() << "the open waits for a writer";
    // A writer lets it go, so that the test can end.
    const int writer = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (writer >= 0) ::close(writer);
  }
  EXPECT_FALSE(opened.get());
}

INSTANTIATE_TEST_SUITE_P(Readers, PipeTest, ::testing::ValuesIn(kReaders),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tk::mci
