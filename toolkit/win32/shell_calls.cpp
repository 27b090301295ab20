#include "toolkit/win32/shell_calls.h"

#include <string>

#include "toolkit/win32/handles.h"
#include "toolkit/win32/text.h"
#include "toolkit/win32/win32_api.h"

#include <commdlg.h>
#include <shellapi.h>

namespace tk::win32 {
namespace {

// One entry: its description and its pattern, each ended by a NUL, and one
// more NUL to end the list.
std::string FilterOf(const OpenFileRequest& request) {
  std::string filter = ToAnsi(request.filter_description);
  filter += '\0';
  filter += ToAnsi(request.filter_pattern);
  filter += '\0';
  filter += '\0';
  return filter;
}

}  // namespace

// The structure's size is the one it has in this build (152 bytes for 64-bit
// Windows): the 76 bytes of the 32-bit structure would be refused here.
std::optional<Text> ChooseFile(const OpenFileRequest& request) {
  const std::string filter = FilterOf(request);
  std::string file(static_cast<std::size_t>(request.file_buffer_size), '\0');
  std::string file_title(static_cast<std::size_t>(request.title_buffer_size), '\0');
  const std::string folder = ToAnsi(request.initial_folder);
  const std::string title = ToAnsi(request.title);
  OPENFILENAMEA chooser{};
  chooser.lStructSize = sizeof chooser;
  chooser.hwndOwner = FromHandle<HWND>(request.owner);
  chooser.hInstance = GetModuleHandleW(nullptr);
  chooser.lpstrFilter = filter.c_str();
  chooser.lpstrFile = file.data();
  chooser.nMaxFile = static_cast<DWORD>(file.size());
  chooser.lpstrFileTitle = file_title.data();
  chooser.nMaxFileTitle = static_cast<DWORD>(file_title.size());
  chooser.lpstrInitialDir = folder.c_str();
  chooser.lpstrTitle = title.c_str();
  chooser.Flags = request.flags;
  if (GetOpenFileNameA(&chooser) <= 0) return std::nullopt;
  return FromAnsi(file.c_str());
}

std::int64_t OpenWithShell(Hwnd owner, const Text& operation, const Text& file,
                           const Text& parameters, const Text& folder, int show) {
  const HINSTANCE result =
      ShellExecuteA(FromHandle<HWND>(owner), ToAnsi(operation).c_str(), ToAnsi(file).c_str(),
                    ToAnsi(parameters).c_str(), ToAnsi(folder).c_str(), show);
  return static_cast<std::int64_t>(reinterpret_cast<std::intptr_t>(result));
}

}  // namespace tk::win32
