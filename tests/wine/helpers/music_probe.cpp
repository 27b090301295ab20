// Plays the music as the saver does, through Orvella_Ball_BGM on winmm, in a
// process of its own (an MCI alias belongs to the process that opened it),
// and writes every media call with its result to standard output, in UTF-8,
// one line each, with the probe's findings on lines of their own:
//   music_probe mp3 <file>  opens the file; "= playing" once the alias says
//                           so, "= ended" after the file's end, "= playing
//                           again" when Mp3Repeat has started it anew, which
//                           is left to play for two seconds before the close.
//   music_probe wav <file>  loops the file for a second, then stops it.
// Either waits a second after its stop before it ends, so that what ends the
// sound is the stop, not the end of the process.
//   music_probe cd          opens the CD and polls it once: "= polling" when
//                           the poll goes on (and the CD is closed), "= not
//                           polling" when it ended.
#include <windows.h>

#include <cstdio>
#include <string>

#include "music/background_music.h"
#include "settings/settings.h"
#include "toolkit/win32/win32_multimedia.h"

namespace {

std::string Utf8(const tk::Text& text) {
  const std::wstring wide(text.begin(), text.end());
  const int length = static_cast<int>(wide.size());
  const int bytes =
      WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, nullptr, 0, nullptr, nullptr);
  std::string out(static_cast<std::size_t>(bytes), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide.data(), length, out.data(), bytes, nullptr, nullptr);
  return out;
}

void Say(const std::string& line) {
  std::fputs((line + "\n").c_str(), stdout);
  std::fflush(stdout);
}

// Winmm's services, each call written out with what came back.
class Reported final : public tk::Multimedia {
 public:
  std::int32_t SendString(const tk::Text& command, tk::Text* buffer, int size) override {
    const std::int32_t code = media_.SendString(command, buffer, size);
    const std::string reply = buffer ? " \"" + Utf8(orvella::BeforeNul(*buffer)) + "\"" : "";
    Say(Utf8(command) + " [" + std::to_string(size) + "] -> " + std::to_string(code) + reply);
    return code;
  }
  bool GetErrorString(std::int32_t code, tk::Text& buffer, int size) override {
    const bool got = media_.GetErrorString(code, buffer, size);
    Say("error text of " + std::to_string(code) + " -> " + std::to_string(got) + " \"" +
        Utf8(orvella::BeforeNul(buffer)) + "\"");
    return got;
  }
  unsigned WaveOutDeviceCount() override {
    const unsigned count = media_.WaveOutDeviceCount();
    Say("waveOutGetNumDevs -> " + std::to_string(count));
    return count;
  }
  bool PlaySound(const tk::Text* name, unsigned flags) override {
    const bool played = media_.PlaySound(name, flags);
    Say("PlaySound(" + (name ? Utf8(*name) : "null") + ", " + std::to_string(flags) + ") -> " +
        std::to_string(played));
    return played;
  }

 private:
  tk::win32::Win32Multimedia media_;
};

// Asks every 100 ms, for at most `ms`, until the alias is playing or not.
bool WaitUntilPlayingIs(orvella::Orvella_Ball_BGM& music, bool playing, int ms) {
  for (int waited = 0; waited < ms; waited += 100) {
    if (music.Mp3IsPlaying() == playing) return true;
    Sleep(100);
  }
  return false;
}

void ProbeMp3(orvella::Orvella_Ball_BGM& music) {
  music.Mp3Open();
  if (WaitUntilPlayingIs(music, true, 5000)) Say("= playing");
  if (WaitUntilPlayingIs(music, false, 10000)) Say("= ended");
  music.Mp3Repeat();
  if (WaitUntilPlayingIs(music, true, 5000)) Say("= playing again");
  Sleep(2000);
  music.Mp3Close();
  Sleep(1000);
}

void ProbeWav(orvella::Orvella_Ball_BGM& music) {
  music.WavLoop();
  Sleep(1000);
  music.WavStop();
  Sleep(1000);
}

void ProbeCd(orvella::Orvella_Ball_BGM& music) {
  music.CdOpen();
  music.CdPoll();
  if (!music.CdPolling()) {
    Say("= not polling");
    return;
  }
  Say("= polling");
  music.CdClose();
}

}  // namespace

int wmain(int argc, wchar_t** argv) {
  if (argc < 2) return 2;
  const std::wstring kind = argv[1];
  orvella::Settings settings;
  if (argc > 2) settings.BgmFile = tk::Text(argv[2], argv[2] + std::wstring(argv[2]).size());
  Reported media;
  orvella::Orvella_Ball_BGM music(media, settings);
  if (kind == L"mp3") {
    ProbeMp3(music);
  } else if (kind == L"wav") {
    ProbeWav(music);
  } else if (kind == L"cd") {
    ProbeCd(music);
  } else {
    return 2;
  }
  return 0;
}
