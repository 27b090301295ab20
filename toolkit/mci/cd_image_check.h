// Whether what ORVELLA_CD_DEVICE names may be handed to libcdio, which opens
// files as they come and would wait for good on a pipe.
#pragma once

#include <string>

namespace tk::mci {

// False for a pipe or a socket, for a folder, and for anything but a regular
// file named as an image (.cue, .bin), for the sound files a CUE sheet names
// and for the sheet beside a .bin. A name that is missing is left to libcdio
// to fail on.
bool MayOpenCdSource(const std::string& name);

}  // namespace tk::mci
