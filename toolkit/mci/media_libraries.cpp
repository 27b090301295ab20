#include "toolkit/mci/media_libraries.h"

#include <dlfcn.h>

#include <atomic>
#include <cstdio>

namespace tk::mci {
namespace {

// SDL_mixer brings SDL, and libcdio-paranoia brings libcdio and its CD
// reader: their functions are all found through the one library.
constexpr char kSoundLibrary[] = "libSDL2_mixer-2.0.so.0";
constexpr char kCdLibrary[] = "libcdio_paranoia.so.2";
constexpr char kMp3Library[] = "libmpg123.so.0";

void* Open(const char* soname) {
  void* library = dlopen(soname, RTLD_NOW | RTLD_LOCAL);
  if (!library) std::fprintf(stderr, "orvella: no music: %s\n", dlerror());
  return library;
}

template <typename Function>
bool Find(void* library, const char* name, Function& function) {
  function = reinterpret_cast<Function>(dlsym(library, name));
  if (!function) std::fprintf(stderr, "orvella: no music: %s\n", dlerror());
  return function != nullptr;
}

#define ORVELLA_FIND(name) &&Find(library, #name, table.name)

const SoundLibraries* LoadSound() {
  static SoundLibraries table;
  void* library = Open(kSoundLibrary);
  const bool found = library ORVELLA_SOUND_FUNCTIONS(ORVELLA_FIND);
  return found ? &table : nullptr;
}

const CdLibraries* LoadCd() {
  static CdLibraries table;
  void* library = Open(kCdLibrary);
  const bool found = library ORVELLA_CD_FUNCTIONS(ORVELLA_FIND);
  return found ? &table : nullptr;
}

const Mp3Libraries* LoadMp3() {
  static Mp3Libraries table;
  void* library = Open(kMp3Library);
  const bool found =
      library ORVELLA_MP3_FUNCTIONS(ORVELLA_FIND) && table.mpg123_init() == MPG123_OK;
  return found ? &table : nullptr;
}

#undef ORVELLA_FIND

// Set once the sound libraries are loaded, for threads ending without them.
std::atomic<const SoundLibraries*> loaded_sound{nullptr};

}  // namespace

const SoundLibraries* Sound() {
  static const SoundLibraries* const sound = [] {
    const SoundLibraries* const found = LoadSound();
    loaded_sound = found;
    return found;
  }();
  return sound;
}

void EndSoundThread() {
  if (const SoundLibraries* const sound = loaded_sound.load()) sound->SDL_TLSCleanup();
}

const Mp3Libraries* Mp3() {
  static const Mp3Libraries* const mp3 = LoadMp3();
  return mp3;
}

const CdLibraries* Cd() {
  static const CdLibraries* const cd = LoadCd();
  return cd;
}

}  // namespace tk::mci
