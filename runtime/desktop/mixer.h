#pragma once
// SDL2_mixer, and SDL under it, opened when the sound service first needs them rather
// than with the program: the mixer brings in the MIDI synthesizer and some forty
// libraries more, whose loading would otherwise come before the first window.
#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

#include <optional>

namespace rt::mixer {

// The library's file, as the dynamic loader looks it up.
inline constexpr const char* kLibraryFile = "libSDL2_mixer-2.0.so.0";

// The functions the sound service calls, under SDL's own names.
struct Library {
    decltype(&::SDL_SetHint) SDL_SetHint;
    decltype(&::SDL_InitSubSystem) SDL_InitSubSystem;
    decltype(&::SDL_QuitSubSystem) SDL_QuitSubSystem;
    decltype(&::SDL_GetCurrentAudioDriver) SDL_GetCurrentAudioDriver;
    decltype(&::SDL_GetHint) SDL_GetHint;
    decltype(&::Mix_Init) Mix_Init;
    decltype(&::Mix_OpenAudio) Mix_OpenAudio;
    decltype(&::Mix_CloseAudio) Mix_CloseAudio;
    decltype(&::SDL_RWFromFP) SDL_RWFromFP;
    decltype(&::Mix_LoadMUSType_RW) Mix_LoadMUSType_RW;
    decltype(&::Mix_FreeMusic) Mix_FreeMusic;
    decltype(&::Mix_PlayMusic) Mix_PlayMusic;
    decltype(&::Mix_HaltMusic) Mix_HaltMusic;
};

// Opens a library file and finds every function in it (or in the libraries it brings
// in); nothing when the file cannot be opened or lacks one of them. A library that
// is found stays open.
std::optional<Library> Load(const char* file);

// The mixer, loaded on the first call (on the calling thread) and kept for the
// program's life; null when it cannot be loaded.
const Library* Get();

}  // namespace rt::mixer
