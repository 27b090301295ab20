#include "toolkit/test/test_profile.h"

namespace tk::test {

void TestProfile::Set(const Text& file, const Text& section, const Text& key, const Text& value) {
  values_[{file, section, key}] = value;
  readable_.insert(file);
}

Text TestProfile::ReadString(const Text& section, const Text& key, const Text& file) {
  ++reads_;
  const auto it = values_.find({file, section, key});
  return it == values_.end() ? Text() : it->second;
}

bool TestProfile::WriteString(const Text& section, const Text& key, const Text& value,
                              const Text& file) {
  if (attempts_++ >= fail_from_) return false;
  writes_.push_back({file, section, key, value});
  Set(file, section, key, value);
  return true;
}

ValueFit TestProfile::FitOf(const Text& value) const {
  const auto fit = fits_.find(value);
  return fit == fits_.end() ? ValueFit::kFits : fit->second;
}

}  // namespace tk::test
