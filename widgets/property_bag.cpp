#include "widgets/property_bag.h"

namespace orvella {

PropertyValue MemoryPropertyBag::ReadProperty(const std::string& name,
                                              const PropertyValue& default_value) {
  const auto it = stored_.find(name);
  return it == stored_.end() ? default_value : it->second;
}

void MemoryPropertyBag::WriteProperty(const std::string& name, const PropertyValue& value,
                                      const PropertyValue& default_value) {
  if (value == default_value) {
    stored_.erase(name);
  } else {
    stored_[name] = value;
  }
}

}  // namespace orvella
