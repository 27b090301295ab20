#include "settings/repeat_text.h"

#include <string>

#include "settings/settings_store.h"

namespace orvella {

tk::Text ListText(num::Integer track) {
  if (track == 0) return {};
  const std::string digits = std::to_string(track);
  return tk::Text(digits.begin(), digits.end());
}

num::Integer RepeatOf(const tk::Text& text) {
  const auto number = DecimalOf(text);
  if (!number) return 0;
  return num::ToInteger(*number).value_or(0);
}

}  // namespace orvella
