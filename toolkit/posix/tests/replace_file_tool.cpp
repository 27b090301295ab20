// One ReplaceFile, for the tests to run as another user: replace_file_tool
// PATH BYTES. The exit status is the error ReplaceFile gave, 0 when it
// replaced the file.
#include <cstdio>

#include "toolkit/posix/atomic_file.h"

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: replace_file_tool PATH BYTES\n");
    return 255;
  }
  return tk::posix::ReplaceFile(argv[1], argv[2]).error;
}
