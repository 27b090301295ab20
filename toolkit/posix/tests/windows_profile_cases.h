// Settings files of the shapes users bring from Windows or make by hand, with
// what Windows' GetPrivateProfileStringA reads from them under code page 932,
// as measured under Wine. The INI engine's tests read them through
// PosixProfile; the Wine tests read the same files through Windows itself.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "toolkit/types.h"

namespace tk::posix::testing {

// Wine's ANSI code page under a Japanese locale, as iconv names it.
inline constexpr char kWindowsCodePage[] = "CP932";

struct ReadCase {
  const char* name;
  std::string file;
  Text section;
  Text key;
  std::optional<Text> value;  // nothing: the key is missing
};

// A value the Linux engine writes into section "Section" of a file, and a key
// of that section that must keep its value (none when kept_key is empty).
struct WriteCase {
  const char* name;
  std::string before;
  Text key;
  Text value;
  Text kept_key;
  Text kept_value;
};

// GoogleTest shows a failing case by its name.
inline void PrintTo(const ReadCase& c, std::ostream* out) { *out << c.name; }
inline void PrintTo(const WriteCase& c, std::ostream* out) { *out << c.name; }

// Text in UTF-16 of either byte order, with its byte-order mark.
inline std::string Utf16File(const Text& text, bool big_endian = false) {
  std::string bytes = big_endian ? "\xFE\xFF" : "\xFF\xFE";
  for (const char16_t unit : text) {
    const char high = static_cast<char>(unit >> 8);
    const char low = static_cast<char>(unit & 0xFF);
    bytes += big_endian ? std::string{high, low} : std::string{low, high};
  }
  return bytes;
}

// The keys and values in code page 932.
inline constexpr char kDataModeSjis[] = "\x98\x66\x90\xAF\xC3\xDE\xB0\xC0";  // 惑星ﾃﾞｰﾀ
inline constexpr char kBgmKindSjis[] = "BGM\x8B\xE6\x95\xAA";                // BGM区分
inline constexpr char kBgmFileSjis[] = "BGM\xCC\xA7\xB2\xD9";                // BGMﾌｧｲﾙ
inline constexpr char kZoonSjis[] = "\x83\x5D\x81\x5B\x83\x93";              // ゾーン, 5D second
inline constexpr char kDataModeUtf8[] =
    "\xE6\x83\x91\xE6\x98\x9F\xEF\xBE\x83\xEF\xBE\x9E\xEF\xBD\xB0\xEF\xBE\x80";

inline std::vector<ReadCase> WindowsReadCases() {
  const std::string section = "[Section]\r\n";
  const std::string data_mode = std::string(kDataModeSjis);
  return {
      {"double_quotes", section + kBgmFileSjis + "=\"/home/u/My Music/a.mp3\"\r\n", u"Section",
       u"BGMﾌｧｲﾙ", u"/home/u/My Music/a.mp3"},
      {"single_quotes", section + "key='a b'\r\n", u"Section", u"key", u"a b"},
      {"quotes_inside_blanks", section + "key= \" a \" \r\n", u"Section", u"key", u" a "},
      {"quote_inside_quotes", section + "key=\"a\"b\"\r\n", u"Section", u"key", u"a\"b"},
      {"empty_quotes", section + "key=\"\"\r\nz=1\r\n", u"Section", u"key", u""},
      {"one_quote", section + "key=\"a\r\n", u"Section", u"key", u"\"a"},
      {"quote_alone", section + "key=\"\r\n", u"Section", u"key", u"\""},
      {"different_quotes", section + "key='a\"\r\n", u"Section", u"key", u"'a\""},
      {"text_after_the_quotes", section + "key=\"a\" ;c\r\n", u"Section", u"key", u"\"a\" ;c"},
      {"cr_cr_lf", "[Section]\r\r\n" + data_mode + "= 0\r\r\n", u"Section", u"惑星ﾃﾞｰﾀ", u"0"},
      {"lone_cr", "[Section]\r" + data_mode + "= 0\r" + kBgmKindSjis + "= 2\r", u"Section",
       u"BGM区分", u"2"},
      {"lf_cr", "[Section]\n\rkey=v\n\r", u"Section", u"key", u"v"},
      {"ctrl_z_at_the_end", section + "key= 12\r\n\x1A", u"Section", u"key", u"12"},
      {"ctrl_z_after_the_value", section + "key= 12\x1A", u"Section", u"key", u"12"},
      {"ctrl_z_inside_the_value",
       section + "key=a\x1A"
                 "b\r\n",
       u"Section", u"key",
       u"a\x1A"
       "b"},
      {"vertical_tab_and_form_feed", section + "key=\v12\f\r\n", u"Section", u"key", u"12"},
      {"blanks_inside_quotes", section + "key=\v\"a\"\x1A\r\n", u"Section", u"key", u"a"},
      {"other_controls_stay", section + "key=v\x01\x1F\r\n", u"Section", u"key", u"v\x01\x1F"},
      {"ideographic_space_stays", section + "key=\x81\x40v\r\n", u"Section", u"key", u"\u3000v"},
      {"blanks_around_names", "\v[\x1ASection\f]\v\r\n\f\vkey\x1A\t=v\r\n", u"Section", u"key",
       u"v"},
      {"utf8_mark", "\xEF\xBB\xBF[Section]\r\n" + std::string(kDataModeUtf8) + "= 0\r\n",
       u"Section", u"惑星ﾃﾞｰﾀ", u"0"},
      {"utf8_mark_value", "\xEF\xBB\xBF[Section]\r\nkey=\xE6\x9B\xB2\r\n", u"Section", u"key",
       u"曲"},
      {"utf16_le_mark", Utf16File(u"[Section]\r\n惑星ﾃﾞｰﾀ= 0\r\nkey=\"曲\"\r\n"), u"Section",
       u"惑星ﾃﾞｰﾀ", u"0"},
      {"utf16_le_mark_value", Utf16File(u"[Section]\r\nkey=\"曲 v\"\r\n"), u"Section", u"key",
       u"曲 v"},
      {"utf16_be_mark", Utf16File(u"[Section]\r\nkey=曲\r\n", true), u"Section", u"key", u"曲"},
      {"utf16_without_mark", Utf16File(u"[Section]\r\nkey=v\r\n").substr(2), u"Section", u"key",
       std::nullopt},
      {"mark_after_the_start", "[A]\r\n\xEF\xBB\xBF[Section]\r\nkey=v\r\n", u"Section", u"key",
       std::nullopt},
      {"header_comment_with_5d", "[Section] ; " + std::string(kZoonSjis) + "\r\nkey=v\r\n",
       u"Section", u"key", u"v"},
      {"text_after_the_header", "[Section]x\r\nkey=v\r\n", u"Section", u"key", u"v"},
      {"header_up_to_its_last_bracket", "[Sec]tion]\r\nkey=v\r\n", u"Sec]tion", u"key", u"v"},
      {"header_not_up_to_its_first", "[Sec]tion]\r\nkey=v\r\n", u"Sec", u"key", std::nullopt},
      {"bracket_inside_a_character", "[Section\x98]]\r\nkey=v\r\n", u"Section肋", u"key", u"v"},
      {"section_named_with_5d", "[" + std::string(kZoonSjis) + "]\r\nkey=v\r\n", u"ゾーン", u"key",
       u"v"},
      {"unclosed_header", "[Section\r\nkey=v\r\n", u"Section", u"key", std::nullopt},
      {"unclosed_bracket_in_a_section", section + "[x\r\nkey=v\r\n", u"Section", u"key", u"v"},
      {"key_without_value_hides_a_later_one", section + "key\r\nkey=v\r\n", u"Section", u"key",
       std::nullopt},
      {"semicolon_line_is_a_key", section + ";key=v\r\n", u"Section", u";key", u"v"},
      {"semicolon_key_is_not_the_key", section + ";key=v\r\n", u"Section", u"key", std::nullopt},
      {"hash_line_is_a_key", section + "#key=v\r\n", u"Section", u"#key", u"v"},
      {"ascii_case_folds", "[sECTION]\r\nKeY=v\r\n", u"Section", u"key", u"v"},
      {"full_width_case_does_not", section + "\x82\x6A\x82\x64\x82\x78=v\r\n", u"Section",
       u"ｋｅｙ", std::nullopt},
      {"greek_case_does_not", section + "\x83\x9F=v\r\n", u"Section", u"α", std::nullopt},
      {"trail_byte_case_does_not", section + "\x98\x46=v\r\n", u"Section", u"惑", std::nullopt},
      {"first_of_two_keys", section + "key=1\r\nkey=2\r\n", u"Section", u"key", u"1"},
      {"first_of_two_sections", section + "a=1\r\n[B]\r\n[Section]\r\nkey=v\r\n", u"Section",
       u"key", std::nullopt},
      {"blank_inside_a_name", section + "k ey=v\r\n", u"Section", u"k ey", u"v"},
      {"nul_in_an_earlier_line", section + std::string("a=\0b\r\n", 5) + "key=v\r\n", u"Section",
       u"key", u"v"},
  };
}

inline std::vector<WriteCase> WindowsWriteCases() {
  const std::string section = "[Section]\r\n";
  return {
      {"over_a_quoted_value", section + "key=\"old\"\r\nz=1\r\n", u"key", u"曲 v", u"z", u"1"},
      {"under_a_header_comment_with_5d",
       "[Section] ; " + std::string(kZoonSjis) + "\r\nkey=old\r\nz=1\r\n", u"key", u"曲 v", u"z",
       u"1"},
      {"new_key_under_a_header_comment", "[Section] ; " + std::string(kZoonSjis) + "\r\nz=1\r\n",
       u"key", u"曲 v", u"z", u"1"},
      {"lone_cr", "[Section]\rkey=old\rz=1\r", u"key", u"曲 v", u"z", u"1"},
      {"new_key_lone_cr", "[Section]\rz=1", u"key", u"曲 v", u"z", u"1"},
      {"cr_cr_lf", "[Section]\r\r\nz=1\r\r\n", u"key", u"曲 v", u"z", u"1"},
      {"ctrl_z_at_the_end", section + "z=1\r\n\x1A", u"key", u"曲 v", u"z", u"1"},
      {"new_section_after_ctrl_z", "[A]\r\nz=1\r\n\x1A", u"key", u"曲 v", u"", u""},
      {"over_a_key_without_value", section + "key\r\nz=1\r\n", u"key", u"曲 v", u"z", u"1"},
      {"utf8_mark", "\xEF\xBB\xBF[Section]\r\nkey=old\r\nz=\xE6\x9B\xB2\r\n", u"key", u"曲 v", u"z",
       u"曲"},
      {"utf16_le_mark", Utf16File(u"[Section]\r\nkey=old\r\nz=曲\r\n"), u"key", u"曲 v", u"z",
       u"曲"},
      {"utf16_be_mark_new_key", Utf16File(u"[Section]\r\nz=曲\r\n", true), u"key", u"曲 v", u"z",
       u"曲"},
  };
}

}  // namespace tk::posix::testing
