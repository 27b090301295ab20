/*
 * Follows a name through the file system, from an image to its CUE sheet and on to the files the
 * sheet lists, and refuses it at the first one of the wrong kind. A name without an image's
 * ending, such as a drive's, is tested only for being a pipe, a socket or a folder.
 */
#include "toolkit/mci/cd_image_check.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "toolkit/mci/command_words.h"

namespace tk::mci {
namespace {

namespace fs = std::filesystem;

bool EndsWith(const fs::path& path, std::u16string_view ending) {
  const std::u16string extension = path.extension().u16string();
  return SameWord(extension, ending);
}

bool IsImageName(const fs::path& path) {
  return EndsWith(path, u".cue") || EndsWith(path, u".bin");
}

// Missing is fine; what is there must be a regular file.
bool RegularOrMissing(const fs::path& path) {
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  return !fs::exists(status) || fs::is_regular_file(status);
}

// The files of the FILE lines, beside the sheet: FILE "name" BINARY.
std::vector<fs::path> FilesOf(const fs::path& cue) {
  std::vector<fs::path> files;
  std::ifstream in(cue);
  std::string line;
  while (std::getline(in, line)) {
    std::istringstream words(line);
    std::string keyword;
    words >> keyword;
    if (!SameWord(Widen(keyword), u"FILE")) continue;
    std::string name;
    // The blanks are skipped so that peek sees the name's first character. A quoted name keeps its
    // blanks: FILE "my disc.bin" BINARY gives my disc.bin.
    words >> std::ws;
    if (words.peek() == '"') {
      words.get();
      std::getline(words, name, '"');
    } else {
      words >> name;
    }
    // An absolute name replaces the sheet's folder here, as the path operator does, so it is
    // checked where it points.
    if (!name.empty()) files.push_back(cue.parent_path() / name);
  }
  return files;
}

bool SheetMayBeOpened(const fs::path& cue) {
  if (!RegularOrMissing(cue)) return false;
  std::error_code error;
  // Without a sheet there are no further files to check.
  if (!fs::exists(cue, error)) return true;
  for (const fs::path& file : FilesOf(cue)) {
    if (!RegularOrMissing(file)) return false;
  }
  return true;
}

}  // namespace

bool MayOpenCdSource(const std::string& name) {
  const fs::path path(name);
  std::error_code error;
  const fs::file_status status = fs::status(path, error);
  if (fs::is_fifo(status) || fs::is_socket(status) || fs::is_directory(status)) return false;
  if (!IsImageName(path)) return true;
  if (!RegularOrMissing(path)) return false;
  // The sheet of /music/disc.bin is looked for at /music/disc.cue. The path is copied because
  // replace_extension changes it in place.
  return SheetMayBeOpened(EndsWith(path, u".cue") ? path
                                                  : fs::path(path).replace_extension(".cue"));
}

}  // namespace tk::mci
