// SDL_mixer, libmpg123 and libcdio, loaded when music first needs them rather
// than when the program starts: most shows play none, and they bring some
// fifty libraries of their own (decoders, sound servers) that would otherwise
// be loaded and relocated before the first frame. Loaded once, never unloaded.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>
#include <mpg123.h>

// The functions used, each found by its own name.
// clang-format off
#define ORVELLA_SOUND_FUNCTIONS(X)                                                        \
  X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_LogSetOutputFunction)                 \
  X(SDL_NewAudioStream) X(SDL_AudioStreamPut) X(SDL_AudioStreamGet)                      \
  X(SDL_AudioStreamFlush) X(SDL_FreeAudioStream) X(Mix_OpenAudioDevice) X(Mix_CloseAudio) \
  X(Mix_Quit) X(Mix_AllocateChannels) X(Mix_SetPostMix) X(SDL_TLSCleanup)

#define ORVELLA_MP3_FUNCTIONS(X)                                                         \
  X(mpg123_init) X(mpg123_new) X(mpg123_delete) X(mpg123_param) X(mpg123_rates)          \
  X(mpg123_format_none) X(mpg123_format) X(mpg123_open_fd) X(mpg123_close)              \
  X(mpg123_getformat) X(mpg123_read) X(mpg123_seek) X(mpg123_length)

#define ORVELLA_CD_FUNCTIONS(X)                                                            \
  X(cdio_log_set_handler) X(cdio_open) X(cdio_destroy) X(cdio_get_default_device)          \
  X(cdio_free) X(cdio_get_first_track_num) X(cdio_get_num_tracks) X(cdio_get_track_lsn)   \
  X(cdio_cddap_identify_cdio) X(cdio_cddap_open) X(cdio_cddap_close_no_free_cdio)          \
  X(cdio_paranoia_init) X(cdio_paranoia_free) X(cdio_paranoia_modeset)                     \
  X(cdio_paranoia_seek) X(cdio_paranoia_read)
// clang-format on

namespace tk::mci {

#define ORVELLA_FUNCTION_POINTER(name) decltype(&::name) name;
struct SoundLibraries {
  ORVELLA_SOUND_FUNCTIONS(ORVELLA_FUNCTION_POINTER)
};
struct CdLibraries {
  ORVELLA_CD_FUNCTIONS(ORVELLA_FUNCTION_POINTER)
};
struct Mp3Libraries {
  ORVELLA_MP3_FUNCTIONS(ORVELLA_FUNCTION_POINTER)
};
#undef ORVELLA_FUNCTION_POINTER

// Null when the libraries, or any one of their functions, cannot be found;
// the reason is said once on standard error.
const SoundLibraries* Sound();
const CdLibraries* Cd();
// Initialised, too.
const Mp3Libraries* Mp3();

// SDL keeps a thread's error text in storage of that thread's own, which it
// frees only for threads it made itself: a thread of ours that may have
// called it lets it go before it ends. Nothing where SDL was never loaded.
void EndSoundThread();

}  // namespace tk::mci
