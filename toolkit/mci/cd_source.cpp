#include "toolkit/mci/cd_source.h"

#include <cdio/logging.h>

#include <algorithm>
#include <cstdlib>

#include "toolkit/mci/cd_image_check.h"

namespace tk::mci {
namespace {

// libcdio's own handler writes on standard error and ends the program at an
// error, such as an image that is a folder; a failed call says enough.
void IgnoreCdioMessage(cdio_log_level_t, const char*) {}

}  // namespace

CdioHandle OpenCdSource() {
  const CdLibraries* cd = Cd();
  if (!cd) return nullptr;
  cd->cdio_log_set_handler(IgnoreCdioMessage);
  const char* named = std::getenv("ORVELLA_CD_DEVICE");
  // The driver is chosen by the name: an image's by its ending, else the drive's.
  if (named && *named) {
    if (!MayOpenCdSource(named)) return nullptr;
    return CdioHandle(cd->cdio_open(named, DRIVER_UNKNOWN));
  }
  char* drive = cd->cdio_get_default_device(nullptr);
  if (!drive) return nullptr;
  CdioHandle cdio(cd->cdio_open(drive, DRIVER_DEVICE));
  cd->cdio_free(drive);
  return cdio;
}

std::optional<DiscLayout> ReadLayout(CdIo_t* cdio) {
  const CdLibraries& cd = *Cd();
  const track_t first = cd.cdio_get_first_track_num(cdio);
  const track_t count = cd.cdio_get_num_tracks(cdio);
  if (first == CDIO_INVALID_TRACK || count == CDIO_INVALID_TRACK || count == 0) {
    return std::nullopt;
  }
  DiscLayout disc{.first_track = first};
  for (int track = first; track < first + count; ++track) {
    disc.starts.push_back(cd.cdio_get_track_lsn(cdio, static_cast<track_t>(track)));
  }
  disc.lead_out = cd.cdio_get_track_lsn(cdio, CDIO_CDROM_LEADOUT_TRACK);
  const bool readable =
      std::ranges::none_of(disc.starts, [](lsn_t s) { return s == CDIO_INVALID_LSN; });
  if (!readable || disc.lead_out == CDIO_INVALID_LSN) return std::nullopt;
  return disc;
}

SectorReader::SectorReader(CdIo_t* cdio, Sector first) {
  const CdLibraries& cd = *Cd();
  drive_ = cd.cdio_cddap_identify_cdio(cdio, CDDA_MESSAGE_FORGETIT, nullptr);
  if (!drive_ || cd.cdio_cddap_open(drive_) != 0) return;
  paranoia_ = cd.cdio_paranoia_init(drive_);
  // Full checking, but a sector that cannot be read is passed over rather
  // than retried without end.
  cd.cdio_paranoia_modeset(paranoia_, PARANOIA_MODE_FULL ^ PARANOIA_MODE_NEVERSKIP);
  cd.cdio_paranoia_seek(paranoia_, first, SEEK_SET);
}

SectorReader::~SectorReader() {
  const CdLibraries& cd = *Cd();
  if (paranoia_) cd.cdio_paranoia_free(paranoia_);
  if (drive_) cd.cdio_cddap_close_no_free_cdio(drive_);
}

bool SectorReader::Next(SectorSamples& samples) {
  if (!paranoia_) return false;
  const CdLibraries& cd = *Cd();
  const std::int16_t* read = cd.cdio_paranoia_read(paranoia_, nullptr);
  if (!read) return false;
  std::copy_n(read, samples.size(), samples.begin());
  return true;
}

}  // namespace tk::mci
