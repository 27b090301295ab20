#include "toolkit/mci/file_device.h"

#include <optional>

#include "toolkit/mci/file_check.h"
#include "toolkit/mci/mp3_file.h"
#include "toolkit/mci/wave_file.h"

namespace tk::mci {
namespace {

std::int64_t LengthMs(const SoundSource& source) {
  const std::int64_t frames = source.Frames();
  return frames < 0 ? -1 : frames * 1000 / source.Format().rate;
}

}  // namespace

Opened FileDevice::Open(AudioOutput& output, Worker& worker, const std::string& path) {
  if (const std::int32_t code = CheckReadable(path); code != kOk) return {code, nullptr};
  if (!output.Open()) return {kErrWaveOutputsUnsuitable, nullptr};
  std::shared_ptr<SoundSource> source = WaveFile::Open(path);
  if (!source) source = Mp3File::Open(path);
  if (!source) return {kErrInvalidFile, nullptr};
  return {kOk, std::make_unique<FileDevice>(output, worker, std::move(source))};
}

FileDevice::FileDevice(AudioOutput& output, Worker& worker, std::shared_ptr<SoundSource> source)
    : source_(std::move(source)), length_ms_(LengthMs(*source_)), player_(output, worker) {}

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
  if (!started_) return PlayFrom(0);
  if (player_.Playing() || player_.Ended()) return {};
  return PlayFrom(player_.PlaceMs());
}

Reply FileDevice::PlayFrom(std::int64_t milliseconds) {
  if (length_ms_ >= 0 && milliseconds > length_ms_) return Failure(kErrOutOfRange);
  started_ = true;
  player_.Play([source = source_] { return source; }, milliseconds, false);
  return {};
}

Reply FileDevice::Stop(Words& words) {
  if (!words.Empty()) return Failure(kErrUnrecognizedKeyword);
  if (player_.Playing()) player_.Stop();
  return {};
}

Reply FileDevice::Status(Words& words) {
  if (words.Take(u"mode")) {
    return Finish(words, {kOk, player_.Playing() ? "playing" : "stopped"});
  }
  return Failure(words.Empty() ? kErrMissingParameter : kErrUnrecognizedKeyword);
}

Reply FileDevice::Set(Words& words) {
  return Failure(words.Empty() ? kErrMissingParameter : kErrUnrecognizedKeyword);
}

}  // namespace tk::mci
