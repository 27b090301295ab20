// The CD drive through libcdio: the system's default drive, or the drive or
// BIN/CUE image that ORVELLA_CD_DEVICE names; its tracks, and its audio read
// through libcdio-paranoia, which reads drives and images alike.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>

#include "toolkit/mci/disc_layout.h"
#include "toolkit/mci/media_libraries.h"

namespace tk::mci {

struct CdioCloser {
  // A handle is opened only through the libraries, so they are there.
  void operator()(CdIo_t* cdio) const { Cd()->cdio_destroy(cdio); }
};
using CdioHandle = std::unique_ptr<CdIo_t, CdioCloser>;

// Null when there is no drive or it cannot be opened.
CdioHandle OpenCdSource();

// Nothing when no disc can be read (none in the drive, say).
std::optional<DiscLayout> ReadLayout(CdIo_t* cdio);

using SectorSamples = std::array<std::int16_t, kFramesPerSector * 2>;

// Reads the sectors in turn from a first one; for one worker thread at a time.
class SectorReader {
 public:
  SectorReader(CdIo_t* cdio, Sector first);
  ~SectorReader();
  SectorReader(const SectorReader&) = delete;
  SectorReader& operator=(const SectorReader&) = delete;

  // False when the disc cannot be read any further.
  bool Next(SectorSamples& samples);

 private:
  cdrom_drive_t* drive_ = nullptr;
  cdrom_paranoia_t* paranoia_ = nullptr;
};

}  // namespace tk::mci
