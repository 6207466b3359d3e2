#include "mixer.h"

#include <dlfcn.h>

namespace rt::mixer {

namespace {

template <class F>
bool Find(void* handle, F& f, const char* name) {
    f = reinterpret_cast<F>(::dlsym(handle, name));
    return f != nullptr;
}

}  // namespace

std::optional<Library> Load(const char* file) {
    // Bound at once, so that a missing symbol fails here rather than in the middle of a tune
    void* handle = ::dlopen(file, RTLD_NOW | RTLD_LOCAL);
    if (!handle) return std::nullopt;
    Library l{};
#define RT_MIXER_FIND(name) Find(handle, l.name, #name)
    const bool found = RT_MIXER_FIND(SDL_SetHint) && RT_MIXER_FIND(SDL_InitSubSystem) &&
                       RT_MIXER_FIND(SDL_QuitSubSystem) && RT_MIXER_FIND(SDL_GetCurrentAudioDriver) &&
                       RT_MIXER_FIND(SDL_GetHint) && RT_MIXER_FIND(Mix_Init) &&
                       RT_MIXER_FIND(Mix_OpenAudio) && RT_MIXER_FIND(Mix_CloseAudio) &&
                       RT_MIXER_FIND(SDL_RWFromFP) && RT_MIXER_FIND(Mix_LoadMUSType_RW) &&
                       RT_MIXER_FIND(Mix_FreeMusic) && RT_MIXER_FIND(Mix_PlayMusic) && RT_MIXER_FIND(Mix_HaltMusic);
#undef RT_MIXER_FIND
    if (!found) {
        ::dlclose(handle);
        return std::nullopt;
    }
    return l;
}

const Library* Get() {
    static const std::optional<Library> library = Load(kLibraryFile);
    return library ? &*library : nullptr;
}

}  // namespace rt::mixer
