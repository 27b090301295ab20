// Text at the edge of Windows: the W calls take the core's UTF-16 as it is;
// the A calls take it in the ANSI code page, as the toolkit the saver was made
// on passed it. A character the code page lacks becomes its default character.
#pragma once

#include <string>

#include "toolkit/types.h"

namespace tk::win32 {

std::wstring ToWide(const Text& text);
Text FromWide(const wchar_t* text);

std::string ToAnsi(const Text& text);
Text FromAnsi(const char* text);
// All of it, NULs included, as a fixed-length buffer comes back from a call.
Text FromAnsi(const std::string& text);

}  // namespace tk::win32
