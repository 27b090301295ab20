// A profile that answers some keys itself, whatever the file holds: a hack's
// command line, and its place among the hacks of a display, decide those
// settings for one run and leave the file as it is.
#pragma once

#include <vector>

#include "toolkit/profile.h"

namespace tk::qt {

struct ProfileOverride {
  Text section;
  Text key;
  Text value;
};

class OverriddenProfile final : public Profile {
 public:
  // file is the profile every other read, every write and every probe goes to.
  OverriddenProfile(Profile& file, std::vector<ProfileOverride> overrides)
      : file_(file), overrides_(std::move(overrides)) {}

  Text ReadString(const Text& section, const Text& key, const Text& file) override;
  bool WriteString(const Text& section, const Text& key, const Text& value,
                   const Text& file) override {
    return file_.WriteString(section, key, value, file);
  }
  Text WriteFailure() const override { return file_.WriteFailure(); }
  ValueFit FitOf(const Text& value) const override { return file_.FitOf(value); }
  bool CanOpenForReading(const Text& path) override { return file_.CanOpenForReading(path); }

 private:
  Profile& file_;
  std::vector<ProfileOverride> overrides_;
};

}  // namespace tk::qt
