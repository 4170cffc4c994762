/*
 * Ties the header's list of functions to the mixer's runtime library, libSDL2_mixer-2.0.so.0.
 */
#include "platform/desktop/MixerLibrary.h"

namespace velmora {

const MixerLibrary& Mixer() {
    return VELMORA_LOADED_LIBRARY(MixerLibrary, "libSDL2_mixer-2.0.so.0", VELMORA_MIXER_FUNCTIONS);
}

} // namespace velmora
