// The INI engine finds a key only where the profile functions would, and a
// write changes nothing of the file but the one line.
#include "toolkit/posix/ini_document.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tk::posix {
namespace {

// Shift-JIS as Windows' code page 932 has it: the lead bytes of its
// double-byte characters, written out here rather than asked of iconv.
LeadBytes ShiftJisLeads() {
  LeadBytes leads;
  for (int b = 0x81; b <= 0x9F; ++b) leads[b] = true;
  for (int b = 0xE0; b <= 0xFC; ++b) leads[b] = true;
  return leads;
}

std::optional<std::string> Find(const std::string& text, const std::string& section,
                                const std::string& key, LeadBytes leads = {}) {
  const IniDocument document(text, leads);
  const auto value = document.Find(section, key);
  if (!value) return std::nullopt;
  return std::string(*value);
}

TEST(IniDocumentFind, FindsTheKeyOnlyInItsSection) {
  struct Case {
    const char* name;
    std::string text;
    std::optional<std::string> value;
  } cases[] = {
      {"CRLF", "[Section]\r\nkey=v\r\n", "v"},
      {"LF", "[Section]\nkey=v\n", "v"},
      {"no line end at the end", "[Section]\nkey=v", "v"},
      {"between other sections", "[A]\nkey=a\n[Section]\nkey=v\n[B]\nkey=b\n", "v"},
      {"letter case of names", "[sECTION]\nKeY=v\n", "v"},
      {"blanks around names and value", "  [ Section ]  \n \t key \t= \t v w \t \n", "v w"},
      {"comment and blank lines", "[Section]\n\n;key=c\n  ; key=d\n\nkey=v\n", "v"},
      {"header with a comment after it", "[Section] ; the settings\nkey=v\n", "v"},
      {"equals sign in the value", "[Section]\nkey=a=b\n", "a=b"},
      {"empty value", "[Section]\nkey=\n", ""},
      {"first of two keys", "[Section]\nkey=1\nkey=2\n", "1"},
      {"first of two sections", "[Section]\nkey=1\n[Section]\nkey=2\n", "1"},
      {"other key with the same start", "[Section]\nkey2=x\nkeyx=y\nkey=v\n", "v"},
      {"CR at the very end", "[Section]\nkey=v\r", "v"},
      {"key before any section", "key=x\n[Section]\n", std::nullopt},
      {"key only in another section", "[Section]\nother=1\n[B]\nkey=b\n", std::nullopt},
      {"unclosed header is no header", "[Section\nkey=v\n", std::nullopt},
      {"key in a later section of that name", "[Section]\n[B]\n[Section]\nkey=v\n", std::nullopt},
      {"line without equals sign", "[Section]\nkey\n", std::nullopt},
      {"section name as a prefix", "[Sections]\nkey=v\n", std::nullopt},
      {"empty file", "", std::nullopt},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(Find(c.text, "Section", "key"), c.value) << c.name;
  }
}

// The second byte of 惑 (98 66) is "f"; folding it would take 98 46, another
// character, for the same name.
TEST(IniDocumentFind, LettersInsideDoubleByteCharactersKeepTheirCase) {
  const std::string key = "\x98\x66\x90\xAF\xC3\xDE\xB0\xC0";  // 惑星ﾃﾞｰﾀ
  const std::string look_alike = "\x98\x46\x90\xAF\xC3\xDE\xB0\xC0";
  EXPECT_EQ(Find("[Section]\n" + look_alike + "=9\n", "Section", key, ShiftJisLeads()),
            std::nullopt);
  EXPECT_EQ(
      Find("[Section]\n" + look_alike + "=9\n" + key + "=1\n", "Section", key, ShiftJisLeads()),
      "1");
  // Half-width katakana are single bytes, and ASCII letters beside them still fold.
  EXPECT_EQ(
      Find("[Section]\nbgm\xCC\xA7\xB2\xD9=x\n", "Section", "BGM\xCC\xA7\xB2\xD9", ShiftJisLeads()),
      "x");
}

TEST(IniDocumentSet, ChangesOnlyTheKeysLine) {
  struct Case {
    const char* name;
    std::string before;
    std::string after;
  } cases[] = {
      {"new file gets CRLF", "", "[Section]\r\nkey=v\r\n"},
      {"value replaced, LF kept", "[Section]\nkey=old\n", "[Section]\nkey=v\n"},
      {"value replaced, CRLF kept", "[Section]\r\nkey=old\r\nz=1\r\n",
       "[Section]\r\nkey=v\r\nz=1\r\n"},
      {"line rewritten with the names given", "[SECTION]\n  KEY = old  \n", "[SECTION]\nkey=v\n"},
      {"last line keeps having no line end", "[Section]\nkey=old", "[Section]\nkey=v"},
      {"everything else kept",
       "; top\r\n[A]\r\nkey=a\r\n\r\n[Section]\r\n; note\r\nkey=old\r\nz=1\r\n\r\n[B]\r\nkey=b\r\n",
       "; top\r\n[A]\r\nkey=a\r\n\r\n[Section]\r\n; note\r\nkey=v\r\nz=1\r\n\r\n[B]\r\nkey=b\r\n"},
      {"key added after the section's last key", "[Section]\nx=1\n; c\n\n[B]\ny=2\n",
       "[Section]\nx=1\nkey=v\n; c\n\n[B]\ny=2\n"},
      {"key added after a bare header", "[Section]\n[B]\n", "[Section]\nkey=v\n[B]\n"},
      {"key added after a last line without line end", "[Section]\nx=1", "[Section]\nx=1\nkey=v\n"},
      {"key added after a header without line end", "[Section]", "[Section]\r\nkey=v\r\n"},
      {"section added at the end", "[A]\na=1\n", "[A]\na=1\n[Section]\nkey=v\n"},
      {"section added after a last line without line end", "[A]\r\na=1",
       "[A]\r\na=1\r\n[Section]\r\nkey=v\r\n"},
      {"key before any section left alone", "key=x\n", "key=x\n[Section]\nkey=v\n"},
      {"only the first section of the name", "[Section]\na=1\n[Section]\nkey=old\n",
       "[Section]\na=1\nkey=v\n[Section]\nkey=old\n"},
      {"lone CR kept", "[Section]\rx=1\r", "[Section]\rx=1\rkey=v\r"},
      {"CR CR LF kept", "[Section]\r\r\nx=1", "[Section]\r\r\nx=1\r\r\nkey=v\r\r\n"},
      {"quoted value replaced", "[Section]\r\nkey=\"old\"\r\n", "[Section]\r\nkey=v\r\n"},
      {"key without value given one", "[Section]\r\nkey\r\nkey=old\r\n",
       "[Section]\r\nkey=v\r\nkey=old\r\n"},
      {"header with a comment is the section", "[Section] ; \x83\x5D\r\nx=1\r\n",
       "[Section] ; \x83\x5D\r\nx=1\r\nkey=v\r\n"},
      {"Ctrl-Z at the end", "[A]\r\n\x1A", "[A]\r\n\x1A\r\n[Section]\r\nkey=v\r\n"},
  };
  for (const auto& c : cases) {
    IniDocument document(c.before, ShiftJisLeads());
    document.Set("Section", "key", "v");
    EXPECT_EQ(document.Bytes(), c.after) << c.name;
  }
}

TEST(IniDocumentSet, ValuesReadBackAsWritten) {
  IniDocument document("; hand-written\n", {});
  document.Set("Section", "a", " 1");
  document.Set("Section", "b", "-12");
  document.Set("Section", "a", " 7");
  document.Set("Other", "a", "x");
  EXPECT_EQ(document.Bytes(), "; hand-written\n[Section]\na= 7\nb=-12\n[Other]\na=x\n");
  EXPECT_EQ(document.Find("Section", "a"), "7");  // blanks around values do not count
  EXPECT_EQ(document.Find("Section", "b"), "-12");
  EXPECT_EQ(document.Find("Other", "a"), "x");
}

}  // namespace
}  // namespace tk::posix
