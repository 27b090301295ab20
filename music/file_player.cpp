// One sound file over and over: an MP3 through an MCI alias that a one-second
// timer restarts, a WAV through PlaySound, which loops it by itself.
#include "music/background_music.h"

namespace orvella {
namespace {

constexpr int kModeSize = 30;

// The path goes into the open command between double quotes; a quote, a NUL
// or a line break in it would end the path early and let the rest of the
// name pass for command words, so such a name is not opened at all.
bool FitsBetweenQuotes(const tk::Text& path) {
  return path.find_first_of(tk::Text(u"\"\r\n\0", 4)) == tk::Text::npos;
}

}  // namespace

void Orvella_Ball_BGM::Mp3Open() {
  const tk::Text& file = settings_.BgmFile;
  if (!FitsBetweenQuotes(file)) return;
  const tk::Text open = u"open \"" + file + u"\" type MPEGVideo Alias MP3Play";
  if (media_.SendString(open, nullptr, 0) != 0) return;
  media_.SendString(u"play MP3Play", nullptr, 0);
}

bool Orvella_Ball_BGM::Mp3IsPlaying() {
  media_.SendString(u"status MP3Play mode", &module_.Mp3ModeBuf, kModeSize);
  return StartsWith(module_.Mp3ModeBuf, u"playing");
}

void Orvella_Ball_BGM::Mp3Repeat() {
  if (Mp3IsPlaying()) return;
  media_.SendString(u"stop MP3Play", nullptr, 0);
  media_.SendString(u"play MP3Play from 0", nullptr, 0);
}

void Orvella_Ball_BGM::Mp3Close() {
  media_.SendString(u"stop MP3Play", nullptr, 0);
  media_.SendString(u"close MP3Play", nullptr, 0);
}

void Orvella_Ball_BGM::WavLoop() {
  if (media_.WaveOutDeviceCount() == 0) return;
  media_.PlaySound(&settings_.BgmFile, tk::kSndLoop | tk::kSndAsync);
}

void Orvella_Ball_BGM::WavStop() { media_.PlaySound(nullptr, tk::kSndSync); }

}  // namespace orvella
