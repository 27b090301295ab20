// The tail the Linux program rebuilds from its arguments is the one
// Orvella.scr reads from the command line Wine makes of the same arguments,
// as a small probe reports it.
#include <filesystem>
#include <fstream>
#include <iterator>

#include "program.h"
#include "toolkit/linux/command_tail.h"
#include "wine_test.h"

namespace wine {
namespace {

namespace fs = std::filesystem;

struct TailCase {
  const char* name;
  std::vector<std::string> args;
};

void PrintTo(const TailCase& c, std::ostream* os) { *os << c.name; }

std::optional<tk::Text> ReadUtf16(const fs::path& file) {
  std::ifstream in(file, std::ios::binary);
  if (!in) return std::nullopt;
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  tk::Text text;
  for (std::size_t i = 0; i + 1 < bytes.size(); i += 2) {
    text += static_cast<char16_t>(static_cast<unsigned char>(bytes[i]) |
                                  static_cast<unsigned char>(bytes[i + 1]) << 8);
  }
  return text;
}

tk::Text LinuxTail(const std::vector<std::string>& args) {
  std::vector<const char*> argv{"orvella"};
  for (const std::string& arg : args) argv.push_back(arg.c_str());
  return tk::qt::CommandTail(static_cast<int>(argv.size()), argv.data());
}

class WineCommandTail : public WineTest, public testing::WithParamInterface<TailCase> {};

TEST_P(WineCommandTail, LinuxTailIsTheOneOrvellaScrReads) {
  // A blank in the folder puts the probe's own path in quotes, as the saver's.
  const fs::path folder = WineSession::Current()->NewFolder(TestName() + " probe");
  const fs::path probe = folder / "command_tail_probe.exe";
  fs::copy_file(fs::path(ORVELLA_WINE_HELPERS) / "command_tail_probe.exe", probe);
  std::vector<std::string> argv{"wine", probe.string()};
  argv.insert(argv.end(), GetParam().args.begin(), GetParam().args.end());
  e2e::Process run(argv, WineSession::Current()->Env(), e2e::OutputPath(TestName() + ".log"));
  ASSERT_EQ(run.WaitFor(kEndsAtOnce), 0) << "the probe did not run";
  const std::optional<tk::Text> reported = ReadUtf16(folder / "command_tail.utf16");
  ASSERT_TRUE(reported.has_value()) << "the probe wrote no tail";
  EXPECT_EQ(LinuxTail(GetParam().args), *reported);
}

const TailCase kCases[] = {
    {"none", {}},
    {"saver", {"/s"}},
    {"preview", {"/p", "1234"}},
    {"empty", {""}},
    {"empty_between", {"/c", "", "x"}},
    {"blank", {"/p 1234"}},
    {"tab", {"a\tb"}},
    {"quotes", {"a\"b", "\"", "say \"hi\""}},
    {"backslashes", {"C:\\dir\\", "a\\\\\"b", "C:\\My dir\\", "\\\\server\\share"}},
    {"japanese", {"設定", "惑星 データ"}},
};

INSTANTIATE_TEST_SUITE_P(Arguments, WineCommandTail, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace wine
