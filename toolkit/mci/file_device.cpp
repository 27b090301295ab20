#include "toolkit/mci/file_device.h"

#include <optional>

#include "toolkit/mci/file_check.h"
#include "toolkit/mci/media_libraries.h"

namespace tk::mci {

Opened FileDevice::Open(AudioOutput& output, const std::string& path) {
  if (const std::int32_t code = CheckReadable(path); code != kOk) return {code, nullptr};
  if (!output.Open()) return {kErrWaveOutputsUnsuitable, nullptr};
  Mix_Music* music = Sound()->Mix_LoadMUS(path.c_str());
  if (!music) return {kErrInvalidFile, nullptr};
  return {kOk, std::make_unique<FileDevice>(output, music)};
}

FileDevice::~FileDevice() {
  if (OwnsStream()) {
    sdl_.Mix_HaltMusic();
    output_.music_owner = nullptr;
  }
  sdl_.Mix_FreeMusic(music_);
}

// Without "from", play goes on from where a stop left it; a file that has
// played to its end stays there.
Reply FileDevice::Play(Words& words) {
  if (words.Take(u"from")) {
    const std::optional<Text> value = words.TakeValue();
    if (!value) return Failure(kErrMissingParameter);
    const std::optional<std::int64_t> from = ReadNumber(*value);
    if (!from) return Failure(kErrBadInteger);
    if (!words.Empty()) return Failure(kErrUnrecognizedKeyword);
    return PlayFrom(*from);
  }
  if (!words.Empty()) return Failure(kErrUnrecognizedKeyword);
  if (!OwnsStream()) return PlayFrom(0);
  if (sdl_.Mix_PausedMusic()) sdl_.Mix_ResumeMusic();
  return {};
}

Reply FileDevice::PlayFrom(std::int64_t milliseconds) {
  const double length = sdl_.Mix_MusicDuration(music_);
  if (length >= 0 && static_cast<double>(milliseconds) > length * 1000) {
    return Failure(kErrOutOfRange);
  }
  if (sdl_.Mix_PlayMusic(music_, 1) != 0) return Failure(kErrInvalidFile);
  output_.music_owner = this;
  if (milliseconds > 0) sdl_.Mix_SetMusicPosition(static_cast<double>(milliseconds) / 1000);
  return {};
}

Reply FileDevice::Stop(Words& words) {
  if (!words.Empty()) return Failure(kErrUnrecognizedKeyword);
  if (Playing()) sdl_.Mix_PauseMusic();
  return {};
}

Reply FileDevice::Status(Words& words) {
  if (words.Take(u"mode")) return Finish(words, {kOk, Playing() ? "playing" : "stopped"});
  return Failure(words.Empty() ? kErrMissingParameter : kErrUnrecognizedKeyword);
}

Reply FileDevice::Set(Words& words) {
  return Failure(words.Empty() ? kErrMissingParameter : kErrUnrecognizedKeyword);
}

bool FileDevice::Playing() const {
  return OwnsStream() && sdl_.Mix_PlayingMusic() && !sdl_.Mix_PausedMusic();
}

}  // namespace tk::mci
