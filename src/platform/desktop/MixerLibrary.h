#pragma once

#include <SDL_mixer.h>

namespace velmora {

/// The functions of SDL2_mixer that the game calls, loaded on first use: with the decoders and sound servers that it
/// links to, it weighs more on the start than the window does.
struct MixerLibrary {
    decltype(&::Mix_OpenAudioDevice) OpenAudioDevice;
    decltype(&::Mix_CloseAudio) CloseAudio;
    decltype(&::Mix_Quit) Quit;
    decltype(&::Mix_AllocateChannels) AllocateChannels;
    decltype(&::Mix_GroupAvailable) GroupAvailable;
    decltype(&::Mix_PlayChannel) PlayChannel;
    decltype(&::Mix_HaltChannel) HaltChannel;
    decltype(&::Mix_Volume) Volume;
    decltype(&::Mix_Pause) Pause;
    decltype(&::Mix_Resume) Resume;
    decltype(&::Mix_LoadWAV) LoadWAV;
    decltype(&::Mix_QuickLoad_RAW) QuickLoad_RAW;
    decltype(&::Mix_FreeChunk) FreeChunk;
};

/// Throws if SDL2_mixer cannot be loaded.
const MixerLibrary& Mixer();

} // namespace velmora
