#pragma once

#include <SDL_mixer.h>

#include "platform/SharedLibrary.h"

namespace velmora {

// clang-format off
#define VELMORA_MIXER_FUNCTIONS(X) \
    X(Mix_, OpenAudioDevice) X(Mix_, CloseAudio) X(Mix_, Quit) X(Mix_, AllocateChannels) X(Mix_, GroupAvailable) \
    X(Mix_, PlayChannel) X(Mix_, HaltChannel) X(Mix_, Volume) X(Mix_, Pause) X(Mix_, Resume) X(Mix_, LoadWAV) \
    X(Mix_, QuickLoad_RAW) X(Mix_, FreeChunk) X(Mix_, RegisterEffect) X(Mix_, SetPostMix)
// clang-format on

/// The functions of SDL2_mixer that the game calls, loaded on first use: with the decoders and sound servers that it
/// links to, it weighs more on the start than the window does.
struct MixerLibrary {
    VELMORA_MIXER_FUNCTIONS(VELMORA_LIBRARY_MEMBER)
};

/// Throws if SDL2_mixer cannot be loaded.
const MixerLibrary& Mixer();

} // namespace velmora
