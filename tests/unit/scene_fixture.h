// A saver window built on the test backend, ready for one scene to run.
#pragma once

#include <memory>

#include "scene/saver_window.h"
#include "tests/unit/harness.h"

namespace orvella::testing {

struct SceneFixture {
  explicit SceneFixture(tk::test::Config config = {}) : sys(std::move(config)), music(sys) {
    sys.Log().Ignore({tk::test::Op::kSetPixel});
    BuildSaverWindow(*saver);
    sys.Log().Clear();
  }
  Saver& s() { return *saver; }
  tk::Hdc DisplayDc() { return saver->Display->DeviceContext(); }
  // The calls of one kind that draw onto the disc.
  template <tk::test::RecordedArgs T>
  std::vector<T> OntoDisc() {
    std::vector<T> out;
    for (const auto& c : sys.Log().Only(T::kOp)) {
      const T args = c.template As<T>();
      if (args.dc == double(DisplayDc())) out.push_back(args);
    }
    return out;
  }

  tk::test::TestSystem sys;
  RecordingMusic music;
  Settings settings;
  std::unique_ptr<Saver> saver = std::make_unique<Saver>(sys, settings, music);
};

}  // namespace orvella::testing
