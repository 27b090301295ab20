// Root saving with a user's HOME, as sudo may leave it, makes the settings
// folders and file in that user's folders; left as root's, they would stop
// the user's own later saves, and a root-owned ~/.config stops far more.
#pragma once

#include <string>

namespace tk::posix {

// The folder holding path: "." for a bare name, "/" for a name in the root.
std::string FolderOf(const std::string& path);

// Gives the file or folder at path, newly made and open as fd, the owner and
// group of the folder holding it when root made it in a folder of another
// user's; anything else is left as it was made. False, with errno saying why,
// when the change fails.
bool TakeFolderOwner(int fd, const std::string& path);

}  // namespace tk::posix
