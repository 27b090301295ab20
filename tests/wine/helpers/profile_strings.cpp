// Asks Windows' own profile functions for values, so that the Linux INI engine
// can be held against them. Each command is three or four arguments; names and
// values travel in hex, so that every byte reaches the call as it is, whatever
// the command line's code page does to text:
//
//   profile_strings <out> get <file> <section> <key> [get ...] [set <file> <section> <key> <value>]
//
// One line per command goes to <out>: for get, the value's bytes in hex, or
// "missing" when the key is not there; for set, "ok" or "failed".
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "hex.h"

namespace {

using wine_helpers::FromHex;
using wine_helpers::ToHex;

// A key that is missing gives back the default, so two different defaults
// tell a missing key from one whose value happens to be a default.
std::string Get(const char* file, const std::string& section, const std::string& key) {
  char first[256] = {};
  char second[256] = {};
  GetPrivateProfileStringA(section.c_str(), key.c_str(), "\x01", first, sizeof first, file);
  GetPrivateProfileStringA(section.c_str(), key.c_str(), "\x02", second, sizeof second, file);
  if (std::strcmp(first, "\x01") == 0 && std::strcmp(second, "\x02") == 0) return "missing";
  return ToHex(first);
}

std::string Set(const char* file, const std::string& section, const std::string& key,
                const std::string& value) {
  const bool ok = WritePrivateProfileStringA(section.c_str(), key.c_str(), value.c_str(), file);
  return ok ? "ok" : "failed";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) return 2;
  FILE* out = std::fopen(argv[1], "wb");
  if (!out) return 1;
  for (int i = 2; i + 4 <= argc;) {
    const std::string command = argv[i];
    const char* file = argv[i + 1];
    const std::string section = FromHex(argv[i + 2]);
    const std::string key = FromHex(argv[i + 3]);
    if (command == "get") {
      std::fprintf(out, "%s\n", Get(file, section, key).c_str());
      i += 4;
    } else if (command == "set" && i + 5 <= argc) {
      std::fprintf(out, "%s\n", Set(file, section, key, FromHex(argv[i + 4])).c_str());
      i += 5;
    } else {
      break;
    }
  }
  return std::fclose(out) == 0 ? 0 : 1;
}
