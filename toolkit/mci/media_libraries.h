// SDL_mixer and libcdio, loaded when music first needs them rather than when
// the program starts: most shows play none, and the two bring some fifty
// libraries of their own (decoders, sound servers) that would otherwise be
// loaded and relocated before the first frame. Loaded once, never unloaded.
#pragma once

#include <SDL.h>
#include <SDL_mixer.h>
#include <cdio/cdio.h>
#include <cdio/logging.h>
#include <cdio/paranoia/cdda.h>
#include <cdio/paranoia/paranoia.h>

// The functions used, each found by its own name.
#define ORVELLA_SOUND_FUNCTIONS(X)                                                        \
  X(SDL_InitSubSystem) X(SDL_QuitSubSystem) X(SDL_LogSetOutputFunction)                 \
  X(SDL_NewAudioStream) X(SDL_AudioStreamPut) X(SDL_AudioStreamGet)                      \
  X(SDL_AudioStreamFlush) X(SDL_FreeAudioStream) X(Mix_OpenAudioDevice) X(Mix_CloseAudio) \
  X(Mix_Quit) X(Mix_AllocateChannels) X(Mix_SetPostMix) X(Mix_HookMusicFinished)         \
  X(Mix_LoadMUS) X(Mix_FreeMusic) X(Mix_PlayMusic) X(Mix_HaltMusic) X(Mix_PauseMusic)    \
  X(Mix_ResumeMusic) X(Mix_PausedMusic) X(Mix_MusicDuration) X(Mix_SetMusicPosition)

#define ORVELLA_CD_FUNCTIONS(X)                                                            \
  X(cdio_log_set_handler) X(cdio_open) X(cdio_destroy) X(cdio_get_default_device)          \
  X(cdio_free) X(cdio_get_first_track_num) X(cdio_get_num_tracks) X(cdio_get_track_lsn)   \
  X(cdio_cddap_identify_cdio) X(cdio_cddap_open) X(cdio_cddap_close_no_free_cdio)          \
  X(cdio_paranoia_init) X(cdio_paranoia_free) X(cdio_paranoia_modeset)                     \
  X(cdio_paranoia_seek) X(cdio_paranoia_read)

namespace tk::mci {

#define ORVELLA_FUNCTION_POINTER(name) decltype(&::name) name;
struct SoundLibraries {
  ORVELLA_SOUND_FUNCTIONS(ORVELLA_FUNCTION_POINTER)
};
struct CdLibraries {
  ORVELLA_CD_FUNCTIONS(ORVELLA_FUNCTION_POINTER)
};
#undef ORVELLA_FUNCTION_POINTER

// Null when the libraries, or any one of their functions, cannot be found;
// the reason is said once on standard error.
const SoundLibraries* Sound();
const CdLibraries* Cd();

}  // namespace tk::mci
