// The host's property store of a user-made control: what the container's
// design keeps of each control, by name. As the host does, a value equal to
// the default given when writing is left out, and a name that is missing
// reads back as the default given when reading.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <variant>

#include "toolkit/dialog.h"
#include "toolkit/types.h"

namespace orvella {

// A number (Boolean, byte, 16- or 32-bit integer), a text or a font.
using PropertyValue = std::variant<std::int64_t, tk::Text, tk::Font>;

class PropertyBag {
 public:
  virtual ~PropertyBag() = default;
  virtual PropertyValue ReadProperty(const std::string& name,
                                     const PropertyValue& default_value) = 0;
  virtual void WriteProperty(const std::string& name, const PropertyValue& value,
                             const PropertyValue& default_value) = 0;
};

// A store held in memory: the design of the dialog's buttons.
class MemoryPropertyBag final : public PropertyBag {
 public:
  PropertyValue ReadProperty(const std::string& name, const PropertyValue& default_value) override;
  void WriteProperty(const std::string& name, const PropertyValue& value,
                     const PropertyValue& default_value) override;
  const std::map<std::string, PropertyValue>& Stored() const { return stored_; }

 private:
  std::map<std::string, PropertyValue> stored_;
};

}  // namespace orvella
