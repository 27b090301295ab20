// The profile services on files as they are found: written by hand, by Windows,
// or damaged; the reading never fails and a write never spoils the file.
#include "toolkit/posix/posix_profile.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <random>
#include <set>
#include <string>

#include "toolkit/posix/file_reader.h"
#include "toolkit/posix/tests/temp_folder.h"
#include "toolkit/posix/tests/windows_profile_cases.h"

namespace tk::posix {
namespace {

using testing::ReadBytes;
using testing::TempFolder;
using testing::Utf16File;
using testing::Widen;

// A byte that makes no character of the code page, as a path holds it.
constexpr char16_t Escaped(unsigned char byte) { return static_cast<char16_t>(0xDC00 + byte); }
using testing::WriteBytes;

constexpr char kBgmKindSjis[] = "BGM\x8B\xE6\x95\xAA";  // BGM区分
constexpr char kBgmKindUtf8[] = "BGM\xE5\x8C\xBA\xE5\x88\x86";

// A value's bytes in the file, and the text a profile reads of them.
struct ValueCase {
  const char* name;
  PosixProfile& profile;
  std::string value;
  Text read;
};

class PosixProfileTest : public ::testing::Test {
 protected:
  Text Read(const Text& key) { return utf8_.ReadString(u"Section", key, ini_); }
  bool Write(const Text& key, const Text& value) {
    return utf8_.WriteString(u"Section", key, value, ini_);
  }

  TempFolder folder_;
  const std::string path_ = folder_.File("Orvella.ini");
  const Text ini_ = Widen(path_);
  const CodePage utf8_code_page_{"UTF-8"};
  const CodePage sjis_code_page_{"SHIFT_JIS"};
  PosixProfile utf8_{utf8_code_page_};
  PosixProfile sjis_{sjis_code_page_};
};

TEST_F(PosixProfileTest, WritingCreatesTheFileAndTheSection) {
  EXPECT_TRUE(Write(u"BGM区分", u" 2"));
  EXPECT_EQ(ReadBytes(path_), std::string("[Section]\r\n") + kBgmKindUtf8 + "= 2\r\n");
  EXPECT_EQ(Read(u"BGM区分"), u"2");
}

TEST_F(PosixProfileTest, ShiftJisFilesAreReadAndWrittenInShiftJis) {
  WriteBytes(path_, std::string("[Section]\r\n") + kBgmKindSjis + "= 1\r\n");
  EXPECT_EQ(sjis_.ReadString(u"Section", u"BGM区分", ini_), u"1");
  EXPECT_TRUE(sjis_.WriteString(u"Section", u"BGMﾌｧｲﾙ", u"/home/u/曲.mp3", ini_));
  EXPECT_EQ(ReadBytes(path_), std::string("[Section]\r\n") + kBgmKindSjis +
                                  "= 1\r\nBGM\xCC\xA7\xB2\xD9=/home/u/\x8B\xC8.mp3\r\n");
  // The same file through the wrong code page finds nothing, which is what
  // Windows does with a file in another code page.
  EXPECT_EQ(Read(u"BGM区分"), u"");
}

// A backslash and a tilde have bytes in Shift-JIS, but those read back as
// the yen sign and the overline.
TEST_F(PosixProfileTest, AValueTheCodePageCannotHoldLeavesTheOldOne) {
  const std::string before = std::string("[Section]\r\n") + kBgmKindSjis + "=old\r\n";
  WriteBytes(path_, before);
  for (const Text value : {u"/home/u/한.mp3", u"C:\\Music\\a.mp3", u"/home/u/~a.mp3"}) {
    EXPECT_FALSE(sjis_.WriteString(u"Section", u"BGM区分", value, ini_));
    EXPECT_EQ(ReadBytes(path_), before);
  }
}

TEST_F(PosixProfileTest, AValueThatWouldBreakTheLayoutIsNotWritten) {
  WriteBytes(path_, "[Section]\nkey=old\n");
  for (const Text& value : {Text(u"a\nkey2=b"), Text(u"a\rb"), Text(u"a\0b", 3)}) {
    EXPECT_FALSE(Write(u"key", value));
  }
  EXPECT_FALSE(utf8_.WriteString(u"Section", u"k\ney", u"v", ini_));
  EXPECT_EQ(ReadBytes(path_), "[Section]\nkey=old\n");
}

TEST_F(PosixProfileTest, ValuesAreCutToTheFirst255Bytes) {
  const std::string a254(254, 'a');
  ValueCase cases[] = {
      {"ASCII", utf8_, std::string(300, 'x'), Text(255, u'x')},
      {"exactly 255", utf8_, std::string(255, 'x'), Text(255, u'x')},
      // The byte left over stays itself, as a path's bytes do.
      {"half of a Shift-JIS character", sjis_, a254 + "\x98\x66", Widen(a254) + Escaped(0x98)},
      {"the first byte of a UTF-8 character", utf8_, a254 + "\xE3\x81\x82",
       Widen(a254) + Escaped(0xE3)},
      {"up to a NUL", utf8_, std::string("ab\0cd", 5), u"ab"},
  };
  for (auto& c : cases) {
    WriteBytes(path_, "[Section]\nkey=" + c.value + "\n");
    EXPECT_EQ(c.profile.ReadString(u"Section", u"key", ini_), c.read) << c.name;
  }
}

TEST_F(PosixProfileTest, DamagedFilesReadAsWellAsTheyCan) {
  std::mt19937 random(1);
  std::string binary(4096, '\0');
  for (char& byte : binary) byte = static_cast<char>(random());
  struct Case {
    const char* name;
    std::string bytes;
    Text value;
    // clang-format off
  } cases[] = {
      {"empty file", "", u""},
      {"binary", binary, u""},
      {"binary around the section", binary + "\n[Section]\nkey=v\n" + binary, u"v"},
      {"key outside any section", "key=v\n[Section]\n", u""},
      {"line of 100 000 characters", "[Section]\n" + std::string(100000, 'q') + "\nkey=v\n", u"v"},
      {"value of 100 000 characters", "[Section]\nkey=" + std::string(100000, 'q') + "\n",
       Text(255, u'q')},
      {"invalid UTF-8 in the value", "[Section]\nkey=a\xFF" "b\n", Text(u"a") + Escaped(0xFF) + u"b"},
  };
  // clang-format on
  for (const auto& c : cases) {
    WriteBytes(path_, c.bytes);
    EXPECT_EQ(Read(u"key"), c.value) << c.name;
  }
}

// Bytes that are no text of the code page, such as a path named in another
// locale, read as the path rules hold them and are written back as they were.
TEST_F(PosixProfileTest, BytesOfAnotherCodePageReadAndWriteBackAsTheyWere) {
  // clang-format off
  ValueCase cases[] = {
      {"invalid Shift-JIS", sjis_, "a\x81\x20" "b\x80", Text(u"a") + Escaped(0x81) + u" b" + Escaped(0x80)},
      {"Latin-1 in UTF-8", utf8_, "/m/caf\xE9.mp3", Text(u"/m/caf") + Escaped(0xE9) + u".mp3"},
      // Its first two bytes make a character of Shift-JIS, the third none.
      {"UTF-8 in Shift-JIS", sjis_, "/m/\xE3\x81\x82.mp3",
       Text(u"/m/\u7E3A") + Escaped(0x82) + u".mp3"},
  };
  // clang-format on
  for (auto& c : cases) {
    const std::string file = "[Section]\r\nkey=" + c.value + "\r\nother=1\r\n";
    WriteBytes(path_, file);
    const Text read = c.profile.ReadString(u"Section", u"key", ini_);
    EXPECT_EQ(read, c.read) << c.name;
    EXPECT_TRUE(c.profile.WriteString(u"Section", u"key", read, ini_)) << c.name;
    EXPECT_EQ(ReadBytes(path_), file) << c.name;
  }
}

TEST_F(PosixProfileTest, ATenMegabyteFileIsReadAndRewrittenWhole) {
  std::string big;
  for (int i = 0; big.size() < 10'000'000; ++i) {
    big += "[S" + std::to_string(i) + "]\r\nkey=" + std::to_string(i) + "\r\n";
  }
  WriteBytes(path_, big + "[Section]\r\nkey=old\r\n");
  EXPECT_EQ(Read(u"key"), u"old");
  EXPECT_TRUE(Write(u"key", u"new"));
  EXPECT_EQ(ReadBytes(path_), big + "[Section]\r\nkey=new\r\n");
}

// Past the limit only the start is read, and a rewrite, which would drop the
// rest, is refused.
TEST_F(PosixProfileTest, AFileBeyondTheLimitIsReadInItsFirstPartAndNotRewritten) {
  WriteBytes(path_, "[Section]\nkey=v\n");
  ASSERT_EQ(::truncate(path_.c_str(), static_cast<off_t>(kMaxFileBytes + 1)), 0);
  EXPECT_EQ(Read(u"key"), u"v");
  EXPECT_FALSE(Write(u"key", u"w"));
  EXPECT_EQ(std::filesystem::file_size(path_), kMaxFileBytes + 1);
  EXPECT_EQ(Read(u"key"), u"v");
  EXPECT_EQ(folder_.Names(), std::set<std::string>{"Orvella.ini"});
}

TEST_F(PosixProfileTest, NothingUsableAtThePathReadsEmptyAndIsNotWritten) {
  const std::string fifo = folder_.File("fifo.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder_.File("folder.ini"));
  for (const char* name : {"fifo.ini", "folder.ini"}) {
    const Text file = Widen(folder_.File(name));
    EXPECT_EQ(utf8_.ReadString(u"Section", u"key", file), u"") << name;  // and no hang
    EXPECT_FALSE(utf8_.WriteString(u"Section", u"key", u"v", file)) << name;
  }
  EXPECT_EQ(utf8_.ReadString(u"Section", u"key", Widen(folder_.File("missing.ini"))), u"");
  EXPECT_FALSE(utf8_.WriteString(u"Section", u"key", u"v", Widen(folder_.File("no/a.ini"))));
  EXPECT_EQ(utf8_.ReadString(u"Section", u"key", u""), u"");
  EXPECT_EQ(folder_.Names(), (std::set<std::string>{"fifo.ini", "folder.ini"}));
}

// A crash during an earlier write left its temporary file; it is neither read
// nor in the way.
TEST_F(PosixProfileTest, ATemporaryFileLeftByACrashIsIgnored) {
  WriteBytes(path_, "[Section]\nkey=old\n");
  WriteBytes(path_ + ".tmp-1-0", "[Section]\nkey=half");
  EXPECT_EQ(Read(u"key"), u"old");
  EXPECT_TRUE(Write(u"key", u"new"));
  EXPECT_EQ(Read(u"key"), u"new");
}

TEST_F(PosixProfileTest, PathsReachTheFileSystemInTheCodePage) {
  const std::string utf8_folder = folder_.File("\xE8\xA8\xAD\xE5\xAE\x9A");  // 設定
  const std::string sjis_folder = folder_.File("\x90\xDD\x92\xE8");
  std::filesystem::create_directory(utf8_folder);
  std::filesystem::create_directory(sjis_folder);
  const Text ini = Widen(folder_.Path()) + u"/設定/Orvella.ini";
  EXPECT_TRUE(utf8_.WriteString(u"Section", u"key", u"u", ini));
  EXPECT_TRUE(sjis_.WriteString(u"Section", u"key", u"s", ini));
  EXPECT_EQ(ReadBytes(utf8_folder + "/Orvella.ini"), "[Section]\r\nkey=u\r\n");
  EXPECT_EQ(ReadBytes(sjis_folder + "/Orvella.ini"), "[Section]\r\nkey=s\r\n");
}

TEST_F(PosixProfileTest, AFileWithAByteOrderMarkIsRewrittenInItsOwnForm) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
    // clang-format off
  } cases[] = {
      {"UTF-8", "\xEF\xBB\xBF[Section]\r\nkey=old\r\n",
       "\xEF\xBB\xBF[Section]\r\nkey=\xE6\x9B\xB2 v\r\n"},
      {"UTF-16 LE", Utf16File(u"[Section]\r\nkey=old\r\n; 惑星\r\n"),
       Utf16File(u"[Section]\r\nkey=曲 v\r\n; 惑星\r\n")},
      {"UTF-16 BE", Utf16File(u"; 惑星\n", true), Utf16File(u"; 惑星\n[Section]\nkey=曲 v\n", true)},
  };
  // clang-format on
  for (const auto& c : cases) {
    WriteBytes(path_, c.before);
    EXPECT_TRUE(sjis_.WriteString(u"Section", u"key", u"曲 v", ini_)) << c.name;
    EXPECT_EQ(ReadBytes(path_), c.after) << c.name;
  }
}

// Its lines would not come back as they were: the U+FFFD in place of a lone
// surrogate would be written over it.
TEST_F(PosixProfileTest, DamagedUtf16IsReadButNotRewritten) {
  const std::string damaged =
      Utf16File(u"[Section]\r\nkey=a") + std::string("\x00\xD8", 2) + Utf16File(u"b\r\n").substr(2);
  WriteBytes(path_, damaged);
  EXPECT_EQ(sjis_.ReadString(u"Section", u"key", ini_), u"a\uFFFDb");
  EXPECT_FALSE(sjis_.WriteString(u"Section", u"key", u"v", ini_));
  EXPECT_EQ(ReadBytes(path_), damaged);
}

// The same cut as in the code page's own files: the caller gets the value in
// the code page.
TEST_F(PosixProfileTest, AValueOfAUtf8FileIsCutTo255BytesOfTheCodePage) {
  WriteBytes(path_, "\xEF\xBB\xBF[Section]\r\nkey=" + std::string(200, 'a') + std::string(30, 'b') +
                        "\xE6\x9B\xB2" + std::string(30, 'c') + "\r\n");
  EXPECT_EQ(sjis_.ReadString(u"Section", u"key", ini_),
            Text(200, u'a') + Text(30, u'b') + u"曲" + Text(23, u'c'));
}

// Windows gives a "?" for each character the code page lacks, which takes
// one byte of the buffer; here the character stays, in that one byte's room.
TEST_F(PosixProfileTest, AValueTheCodePageCannotHoldIsCutAsItsStandInsWouldBe) {
  struct Case {
    Text value;
    Text read;
  } cases[] = {
      {Text(200, u'a') + Text(60, u'한'), Text(200, u'a') + Text(55, u'한')},
      {Text(200, u'a') + Text(54, u'한') + u"曲cc", Text(200, u'a') + Text(54, u'한') + u"\uFFFD"},
      {Text(300, u'한'), Text(255, u'한')},
  };
  for (const Case& c : cases) {
    WriteBytes(path_, "\xEF\xBB\xBF[Section]\r\nkey=" + *utf8_code_page_.Encode(c.value) + "\r\n");
    EXPECT_EQ(sjis_.ReadString(u"Section", u"key", ini_), c.read);
  }
}

TEST_F(PosixProfileTest, AReadOnlyFileIsNotWritten) {
  WriteBytes(path_, "[Section]\nkey=old\n");
  ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
  EXPECT_FALSE(Write(u"key", u"new"));
  EXPECT_EQ(ReadBytes(path_), "[Section]\nkey=old\n");
}

// A write that fails says why, for the user to be told: each failing case
// with the reason the C library gives for its error, and that error left in
// errno, as after a failed system call.
TEST_F(PosixProfileTest, AFailedWriteTellsWhy) {
  const std::string fifo = folder_.File("fifo.ini");
  ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
  std::filesystem::create_directory(folder_.File("folder.ini"));
  WriteBytes(path_, "[Section]\nkey=old\n");
  ASSERT_EQ(::chmod(path_.c_str(), 0444), 0);
  const std::string big = folder_.File("big.ini");
  WriteBytes(big, "[Section]\n");
  ASSERT_EQ(::truncate(big.c_str(), static_cast<off_t>(kMaxFileBytes + 1)), 0);
  struct Case {
    const char* name;
    Text file;
    Text value;
    int error;
  } cases[] = {
      {"read-only", ini_, u"new", EACCES},
      {"missing folder", Widen(folder_.File("no/a.ini")), u"v", ENOENT},
      {"folder", Widen(folder_.File("folder.ini")), u"v", EISDIR},
      {"FIFO", Widen(fifo), u"v", ENOTSUP},
      {"beyond the limit", Widen(big), u"v", EFBIG},
      {"no path", u"", u"v", ENOENT},
      {"line break in the value", Widen(folder_.File("new.ini")), u"a\nb", EINVAL},
  };
  for (const Case& c : cases) {
    errno = 0;
    EXPECT_FALSE(utf8_.WriteString(u"Section", u"key", c.value, c.file)) << c.name;
    EXPECT_EQ(errno, c.error) << c.name;
    EXPECT_EQ(utf8_.WriteFailure(), Widen(std::strerror(c.error))) << c.name;
  }
  errno = 0;
  EXPECT_FALSE(sjis_.WriteString(u"Section", u"key", u"한", Widen(folder_.File("new.ini"))));
  EXPECT_EQ(errno, EILSEQ);
  EXPECT_EQ(sjis_.WriteFailure(), Widen(std::strerror(EILSEQ)));
}

TEST_F(PosixProfileTest, FitOfAValueIsWhetherItReadsBackAsWritten) {
  struct Case {
    const char* name;
    PosixProfile& profile;
    Text value;
    ValueFit fit;
  } cases[] = {
      {"255 bytes", utf8_, Text(255, u'x'), ValueFit::kFits},
      {"256 bytes", utf8_, Text(256, u'x'), ValueFit::kTooLong},
      {"127 two-byte characters", sjis_, Text(127, u'曲'), ValueFit::kFits},
      {"128 two-byte characters", sjis_, Text(128, u'曲'), ValueFit::kTooLong},
      {"86 three-byte characters", utf8_, Text(86, u'曲'), ValueFit::kTooLong},
      {"not in Shift-JIS", sjis_, u"/m/한.mp3", ValueFit::kNotInCodePage},
      {"a byte of another locale", utf8_, Text(u"/m/caf") + Escaped(0xE9), ValueFit::kFits},
      {"line feed", utf8_, u"/m/a\nb.mp3", ValueFit::kBreaksLine},
      {"carriage return", sjis_, u"/m/a\rb.mp3", ValueFit::kBreaksLine},
      {"empty", utf8_, u"", ValueFit::kFits},
  };
  for (const Case& c : cases) EXPECT_EQ(c.profile.FitOf(c.value), c.fit) << c.name;
}

TEST_F(PosixProfileTest, OnlyWhatCanBeOpenedForReadingCounts) {
  WriteBytes(path_, "");
  EXPECT_TRUE(utf8_.CanOpenForReading(ini_));
  EXPECT_TRUE(utf8_.CanOpenForReading(u"/dev/null"));
  EXPECT_FALSE(utf8_.CanOpenForReading(Widen(folder_.Path())));
  EXPECT_FALSE(utf8_.CanOpenForReading(Widen(folder_.File("missing"))));
  EXPECT_FALSE(utf8_.CanOpenForReading(u""));
  // A NUL would otherwise end the path at the file that exists.
  EXPECT_FALSE(utf8_.CanOpenForReading(ini_ + Text(u"\0x", 2)));
  EXPECT_FALSE(sjis_.CanOpenForReading(Widen(folder_.Path()) + u"/한"));
}

// A file whose name is no text of the code page is reached through the bytes
// its path decodes to.
TEST_F(PosixProfileTest, APathDecodedFromAnyBytesReachesThoseBytes) {
  const std::string name = "\x90\xDD\xFF.mp3";  // Shift-JIS 設, then a byte of neither
  WriteBytes(folder_.File(name), "music");
  for (PosixProfile* profile : {&utf8_, &sjis_}) {
    const CodePage& code_page = profile == &utf8_ ? utf8_code_page_ : sjis_code_page_;
    EXPECT_TRUE(profile->CanOpenForReading(code_page.DecodePath(folder_.File(name))));
  }
}

}  // namespace
}  // namespace tk::posix
