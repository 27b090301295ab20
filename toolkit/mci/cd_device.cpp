#include "toolkit/mci/cd_device.h"

#include <string>

namespace tk::mci {

Opened CdDevice::Open(AudioOutput& output, Worker& worker) {
  CdioHandle cdio = OpenCdSource();
  if (!cdio) return {kErrDeviceNotInstalled, nullptr};
  std::optional<DiscLayout> disc = ReadLayout(cdio.get());
  return {kOk, std::make_unique<CdDevice>(output, worker, std::move(cdio), std::move(disc))};
}

CdDevice::CdDevice(AudioOutput& output, Worker& worker, CdioHandle cdio,
                   std::optional<DiscLayout> disc)
    : output_(output), cdio_(std::move(cdio)), disc_(std::move(disc)) {
  if (disc_) player_.emplace(output_, worker, cdio_.get(), disc_->Start(disc_->first_track));
}

Reply CdDevice::Play(Words& words) {
  const auto [code, from, to] = TakeKeywordValues(words, u"from", u"to", kErrMissingParameter);
  if (code != kOk) return Failure(code);
  if (!disc_) return Failure(kErrDeviceNotReady);
  const PlaceResult start = from ? ReadPlace(*disc_, format_, *from) : PlaceResult{kOk, Resumed()};
  const PlaceResult end = to ? ReadPlace(*disc_, format_, *to) : PlaceResult{kOk, disc_->lead_out};
  if (start.code != kOk) return Failure(start.code);
  if (end.code != kOk) return Failure(end.code);
  if (start.sector > end.sector) return Failure(kErrOutOfRange);
  if (output_.KnownToFail()) return Failure(kErrWaveOutputsUnsuitable);
  player_->Play(start.sector, end.sector);
  return {};
}

// Where play without "from" starts: where it is, or the start of the disc
// again once it has played to its end, as a CD player does.
Sector CdDevice::Resumed() const {
  const Sector place = player_->Place();
  return place >= disc_->lead_out ? disc_->Start(disc_->first_track) : place;
}

Reply CdDevice::Stop(Words& words) {
  if (!words.Empty()) return Failure(kErrUnrecognizedKeyword);
  if (!disc_) return Failure(kErrDeviceNotReady);
  player_->Stop();
  return {};
}

Reply CdDevice::Status(Words& words) {
  if (words.Take(u"mode")) return Finish(words, {kOk, Mode()});
  if (words.Empty()) return Failure(kErrMissingParameter);
  if (!disc_) return Failure(kErrDeviceNotReady);
  const Sector place = player_->Place();
  if (words.Take(u"current track")) {
    return Finish(words, {kOk, std::to_string(disc_->TrackAt(place))});
  }
  if (words.Take(u"number of tracks")) {
    return Finish(words, {kOk, std::to_string(disc_->TrackCount())});
  }
  if (words.Take(u"position track")) return TrackStart(words);
  if (words.Take(u"position")) return Finish(words, {kOk, FormatPlace(*disc_, format_, place)});
  return Failure(kErrUnrecognizedKeyword);
}

std::string CdDevice::Mode() const {
  if (!disc_) return "not ready";
  return player_->Playing() ? "playing" : "stopped";
}

Reply CdDevice::TrackStart(Words& words) const {
  const std::optional<Text> value = words.TakeValue();
  if (!value) return Failure(kErrMissingParameter);
  const std::optional<std::int64_t> track = ReadNumber(*value);
  if (!track) return Failure(kErrBadInteger);
  if (!disc_->HasTrack(static_cast<int>(*track))) return Failure(kErrOutOfRange);
  const Sector start = disc_->Start(static_cast<int>(*track));
  return Finish(words, {kOk, FormatPlace(*disc_, format_, start)});
}

Reply CdDevice::Set(Words& words) {
  if (words.Empty()) return Failure(kErrMissingParameter);
  if (!words.Take(u"time format")) return Failure(kErrUnrecognizedKeyword);
  const std::optional<Text> name = words.TakeValue();
  if (!name) return Failure(kErrMissingParameter);
  if (SameWord(*name, u"tmsf")) {
    format_ = TimeFormat::kTmsf;
  } else if (SameWord(*name, u"msf")) {
    format_ = TimeFormat::kMsf;
  } else {
    return Failure(kErrBadTimeFormat);
  }
  return Finish(words, {});
}

}  // namespace tk::mci
