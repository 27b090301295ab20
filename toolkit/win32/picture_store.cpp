#include "toolkit/win32/picture_store.h"

#include "toolkit/win32/pictures.h"

namespace tk::win32 {

SharedPicture PictureStore::Get(const std::string& name) {
  SharedPicture& picture = pictures_[name];
  if (!picture) {
    auto loaded = std::make_shared<Surface>(0, 0, Rgb(0, 0, 0));
    LoadPicture(name, *loaded, Rgb(0, 0, 0));
    picture = std::move(loaded);
  }
  return picture;
}

}  // namespace tk::win32
