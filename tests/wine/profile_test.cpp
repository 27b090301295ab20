// The Linux INI engine against Windows' own profile functions: the same files
// read through GetPrivateProfileStringA inside Wine (code page 932) and
// through PosixProfile give the same values, and what PosixProfile writes into
// them Windows reads back as meant. The helper program profile_strings asks
// Windows; the files are the INI engine's own table of cases.
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "helpers/hex.h"
#include "program.h"
#include "toolkit/posix/posix_profile.h"
#include "toolkit/posix/tests/temp_folder.h"
#include "toolkit/posix/tests/windows_profile_cases.h"
#include "wine_test.h"

namespace wine {
namespace {

namespace fs = std::filesystem;
using tk::Text;
using tk::posix::CodePage;
using tk::posix::PosixProfile;
using tk::posix::testing::kWindowsCodePage;
using tk::posix::testing::ReadCase;
using tk::posix::testing::WriteCase;
using wine_helpers::ToHex;

constexpr milliseconds kHelperTimeout{60000};
constexpr char kMissing[] = "missing";

// Wine's drive Z: is the root of the file system.
std::string WindowsPath(const fs::path& path) {
  std::string windows = "Z:" + path.string();
  for (char& c : windows) {
    if (c == '/') c = '\\';
  }
  return windows;
}

// A case's file in the folder, named after the case.
fs::path CaseFile(const fs::path& folder, const char* name, const std::string& bytes) {
  const fs::path file = folder / (std::string(name) + ".ini");
  std::ofstream(file, std::ios::binary) << bytes;
  return file;
}

// One question for Windows: the value of a key of a section of a file.
struct Get {
  fs::path file;
  Text section;
  Text key;
};

class WineProfile : public WineTest {
 protected:
  // A value as the helper prints it: hex of the code page 932 bytes, or
  // "missing". PosixProfile has no missing, only an empty value.
  static std::string Expected(const std::optional<Text>& value) {
    if (!value) return kMissing;
    return ToHex(code_page_.Encode(*value).value_or("(not in code page 932)"));
  }

  // Asks Windows every question in one run of the helper, for Wine's start
  // takes a while.
  std::vector<std::string> WindowsReads(const fs::path& folder, const std::vector<Get>& gets) {
    const fs::path out = folder / "values.txt";
    std::vector<std::string> argv{
        "wine", std::string(ORVELLA_WINE_HELPERS) + "/profile_strings.exe", WindowsPath(out)};
    for (const Get& get : gets) {
      argv.insert(argv.end(), {"get", WindowsPath(get.file), ToHex(Encoded(get.section)),
                               ToHex(Encoded(get.key))});
    }
    e2e::Process helper(argv, WineSession::Current()->Env(), e2e::OutputPath(TestName() + ".log"));
    EXPECT_EQ(helper.WaitFor(kHelperTimeout), 0) << "profile_strings.exe did not run";
    std::ifstream in(out);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }

  static std::string Encoded(const Text& text) { return code_page_.Encode(text).value_or(""); }
  static Text PathText(const fs::path& path) { return tk::posix::testing::Widen(path.string()); }

  static inline const CodePage code_page_{kWindowsCodePage};
  PosixProfile linux_{code_page_};
};

TEST_F(WineProfile, ReadsTheSameValuesAsWindows) {
  const fs::path folder = WineSession::Current()->NewFolder("profile reads");
  const std::vector<ReadCase> cases = tk::posix::testing::WindowsReadCases();
  std::vector<Get> gets;
  for (const ReadCase& c : cases) {
    gets.push_back({CaseFile(folder, c.name, c.file), c.section, c.key});
  }
  const std::vector<std::string> windows = WindowsReads(folder, gets);
  ASSERT_EQ(windows.size(), cases.size());
  for (std::size_t i = 0; i < cases.size(); ++i) {
    const ReadCase& c = cases[i];
    const Text on_linux = linux_.ReadString(c.section, c.key, PathText(gets[i].file));
    EXPECT_EQ(windows[i], Expected(c.value)) << c.name << ": Windows";
    const std::string as_windows = windows[i] == kMissing ? "" : windows[i];
    EXPECT_EQ(Expected(on_linux), as_windows) << c.name << ": Linux against Windows";
  }
}

TEST_F(WineProfile, WindowsReadsWhatTheLinuxEngineWrote) {
  const fs::path folder = WineSession::Current()->NewFolder("profile writes");
  const std::vector<WriteCase> cases = tk::posix::testing::WindowsWriteCases();
  std::vector<Get> gets;
  for (const WriteCase& c : cases) {
    const fs::path file = CaseFile(folder, c.name, c.before);
    EXPECT_TRUE(linux_.WriteString(u"Section", c.key, c.value, PathText(file))) << c.name;
    gets.push_back({file, u"Section", c.key});
    if (!c.kept_key.empty()) gets.push_back({file, u"Section", c.kept_key});
  }
  const std::vector<std::string> windows = WindowsReads(folder, gets);
  ASSERT_EQ(windows.size(), gets.size());
  std::size_t line = 0;
  for (const WriteCase& c : cases) {
    EXPECT_EQ(windows[line++], Expected(c.value)) << c.name << ": the value written";
    if (c.kept_key.empty()) continue;
    EXPECT_EQ(windows[line++], Expected(c.kept_value)) << c.name << ": the value kept";
  }
}

}  // namespace
}  // namespace wine
