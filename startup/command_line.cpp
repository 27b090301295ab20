#include "startup/command_line.h"

namespace orvella {

char16_t AsciiUpper(char16_t c) { return (c >= u'a' && c <= u'z') ? c - (u'a' - u'A') : c; }

char16_t SwitchCharacter(const tk::Text& tail) {
  return tail.size() >= 2 ? AsciiUpper(tail[1]) : u'\0';
}

Face FaceOf(const tk::Text& tail) {
  if (tail.empty()) return Face::kSaver;
  switch (SwitchCharacter(tail)) {
    case u'S': return Face::kSaver;
    case u'P': return Face::kPreview;
    case u'C': return Face::kDialog;
    default: return Face::kNone;
  }
}

}  // namespace orvella
