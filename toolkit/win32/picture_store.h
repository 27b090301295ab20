// The dialog's built-in pictures, each loaded once from the program's bitmap
// resources and shared by every control that shows it.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "toolkit/win32/surface.h"

namespace tk::win32 {

using SharedPicture = std::shared_ptr<const Surface>;

class PictureStore {
 public:
  // A picture the program lacks is an empty surface, which draws nothing.
  SharedPicture Get(const std::string& name);

 private:
  std::map<std::string, SharedPicture> pictures_;
};

}  // namespace tk::win32
