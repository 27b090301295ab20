#include "toolkit/mci/file_device.h"

#include <optional>

#include "toolkit/mci/file_check.h"
#include "toolkit/mci/media_libraries.h"

namespace tk::mci {

Opened FileDevice::Open(AudioOutput& output, Worker& worker, const std::string& path) {
  if (const std::int32_t code = CheckReadable(path); code != kOk) return {code, nullptr};
  if (!output.Open()) return {kErrWaveOutputsUnsuitable, nullptr};
  Mix_Music* music = Sound()->Mix_LoadMUS(path.c_str());
  if (!music) return {kErrInvalidFile, nullptr};
  return {kOk, std::make_unique<FileDevice>(output, worker, music)};
}

FileDevice::FileDevice(AudioOutput& output, Worker& worker, Mix_Music* music)
    : output_(output),
      worker_(worker),
      music_(music),
      seconds_(sdl_.Mix_MusicDuration(music)),
      serial_(++output.music_serials) {}

FileDevice::~FileDevice() {
  if (output_.music_owner == this) {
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
  playing_ = true;
  worker_.Post([this] {
    if (output_.music_owner == this && sdl_.Mix_PausedMusic()) sdl_.Mix_ResumeMusic();
  });
  return {};
}

Reply FileDevice::PlayFrom(std::int64_t milliseconds) {
  if (seconds_ >= 0 && static_cast<double>(milliseconds) > seconds_ * 1000) {
    return Failure(kErrOutOfRange);
  }
  output_.music_asked_for = serial_;
  playing_ = true;
  ++waiting_;
  worker_.Post([this, milliseconds] { Start(milliseconds); });
  return {};
}

void FileDevice::Start(std::int64_t milliseconds) {
  // Halted first, so that the end it counts is the last play's, not this one's.
  sdl_.Mix_HaltMusic();
  ends_at_start_ = AudioOutput::MusicEnds();
  if (sdl_.Mix_PlayMusic(music_, 1) == 0) {
    output_.music_owner = this;
    if (milliseconds > 0) sdl_.Mix_SetMusicPosition(static_cast<double>(milliseconds) / 1000);
  } else {
    ends_at_start_ = -1;
  }
  --waiting_;
}

Reply FileDevice::Stop(Words& words) {
  if (!words.Empty()) return Failure(kErrUnrecognizedKeyword);
  if (Playing()) {
    playing_ = false;
    worker_.Post([this] {
      if (output_.music_owner == this) sdl_.Mix_PauseMusic();
    });
  }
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
  if (!OwnsStream() || !playing_) return false;
  return waiting_ > 0 || ends_at_start_ == AudioOutput::MusicEnds();
}

}  // namespace tk::mci
