// The music module on the scripted media device, and the device's calls as
// readable lines: "status cdaudio mode [255]" for a command with its buffer
// size, "error text of 263 [256]", "waveOutGetNumDevs", "PlaySound(name, 9)".
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "music/background_music.h"
#include "settings/settings.h"
#include "toolkit/test/test_multimedia.h"
#include "toolkit/test/test_system.h"

namespace orvella::testing {

// The tests' texts are all in the Basic Multilingual Plane.
std::string Utf8(const tk::Text& text);

// The media calls among these, in order, one line each; the others left out.
std::vector<std::string> MediaCalls(const std::vector<tk::test::Call>& calls);

// Names the case of a parameterised test by its `name`.
struct ByName {
  template <typename Case>
  std::string operator()(const ::testing::TestParamInfo<Case>& info) const {
    return info.param.name;
  }
};

// The whole saver with the module on the scripted device.
struct MusicInTheSaver {
  explicit MusicInTheSaver(Settings with);
  // Runs the saver until a key at yield `key_at` ends it; whether it ended.
  bool RunUntilKeyAt(long key_at);
  std::vector<std::string> Sent() { return MediaCalls(sys.Log().Calls()); }
  // What the saver's unload and the rest of the run sent.
  std::vector<std::string> SentFromTheUnload();

  tk::test::TestSystem sys;
  tk::test::TestMultimedia media{sys};
  Settings settings;
  Orvella_Ball_BGM music{media, settings};
};

struct MusicFixture {
  std::vector<std::string> Calls() { return MediaCalls(sys.Log().Calls()); }

  tk::test::TestSystem sys;
  tk::test::TestMultimedia media{sys};
  Settings settings;
  Orvella_Ball_BGM bgm{media, settings};
};

}  // namespace orvella::testing
