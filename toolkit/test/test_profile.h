// The settings file of the test backend: values and readable files that a
// test sets up, held in memory so that no run depends on the machine's disk.
#pragma once

#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "toolkit/profile.h"

namespace tk::test {

struct ProfileWrite {
  Text file, section, key, value;
  bool operator==(const ProfileWrite&) const = default;
};

class TestProfile final : public Profile {
 public:
  void Set(const Text& file, const Text& section, const Text& key, const Text& value);
  void AddReadableFile(const Text& path) { readable_.insert(path); }
  int Reads() const { return reads_; }
  // Every write, in order.
  const std::vector<ProfileWrite>& Writes() const { return writes_; }
  // The writes from the n-th on (counting from 0) fail with this reason and
  // leave the file as it was; they are not among Writes().
  void FailWritesFrom(std::size_t n, const Text& reason) {
    fail_from_ = n;
    failure_ = reason;
  }
  // What FitOf answers for this value; every other value fits.
  void SetFit(const Text& value, ValueFit fit) { fits_[value] = fit; }

  Text ReadString(const Text& section, const Text& key, const Text& file) override;
  bool WriteString(const Text& section, const Text& key, const Text& value,
                   const Text& file) override;
  Text WriteFailure() const override { return failure_; }
  ValueFit FitOf(const Text& value) const override;
  bool CanOpenForReading(const Text& path) override { return readable_.count(path) != 0; }

 private:
  std::map<std::tuple<Text, Text, Text>, Text> values_;
  std::set<Text> readable_;
  int reads_ = 0;
  std::vector<ProfileWrite> writes_;
  std::size_t attempts_ = 0;
  std::size_t fail_from_ = static_cast<std::size_t>(-1);
  Text failure_;
  std::map<Text, ValueFit> fits_;
};

}  // namespace tk::test
