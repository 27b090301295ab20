#include "toolkit/linux/qt_arguments.h"

namespace tk::qt {
namespace {

char kName[] = "orvella";
char kPlatformSwitch[] = "-platform";
char kX11[] = "xcb";

}  // namespace

QtArguments::QtArguments(char* program, const char* platform_variable)
    : values_{program != nullptr ? program : kName} {
  // Qt itself takes an empty variable for none.
  if (platform_variable == nullptr || *platform_variable == '\0') {
    values_.insert(values_.end(), {kPlatformSwitch, kX11});
  }
  count_ = static_cast<int>(values_.size());
  values_.push_back(nullptr);
}

}  // namespace tk::qt
