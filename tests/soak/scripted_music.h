// A music CD in its drive and a sound file, playing in the test backend's
// virtual time and answering the media commands as a drive and a decoder
// would: a disc runs on from where it was started and, at its end, stops and
// rests at its start; the file stops at its end until it is started again.
// It counts what a long run needs to see: how long sound was heard, how often
// it was started, which devices are open, and any command it did not know.
#pragma once

#include <optional>
#include <string>

#include "toolkit/test/test_multimedia.h"
#include "toolkit/test/test_system.h"

namespace orvella::soak {

class ScriptedMusic {
 public:
  // Answers every command sent to `media` from now on.
  ScriptedMusic(tk::test::TestSystem& sys, tk::test::TestMultimedia& media);

  long long HeardMs();
  long Starts() const { return disc_.starts + file_.starts; }
  int OpenDevices() const { return int(disc_.open) + int(file_.open); }
  // The most devices open at any one time, and commands no device knew.
  int MostOpenDevices() const { return most_open_; }
  long UnknownCommands() const { return unknown_; }

 private:
  struct Player {
    long long length_ms = 0;
    bool rewinds = false;  // back to its start at its end, as a drive does
    bool open = false;
    bool playing = false;
    long long from_ms = 0;     // where the latest play began
    long long started_ms = 0;  // when, in virtual time
    long long rest_ms = 0;     // where it stands while not playing
    long long heard_ms = 0;    // before the latest play
    long starts = 0;

    // Comes to the end if it has reached it by `now`.
    void Settle(long long now);
    long long Position(long long now) const;
    void Play(long long now, long long from);
    void Stop(long long now);
  };

  std::optional<tk::test::MciAnswer> Answer(const std::string& command);
  std::optional<tk::test::MciAnswer> Disc(const std::string& command, long long now);
  std::optional<tk::test::MciAnswer> File(const std::string& command, long long now);
  void Opened(Player& player);

  tk::test::TestSystem& sys_;
  Player disc_;
  Player file_;
  int most_open_ = 0;
  long unknown_ = 0;
};

}  // namespace orvella::soak
