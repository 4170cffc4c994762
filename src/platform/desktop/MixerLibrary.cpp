#include "platform/desktop/MixerLibrary.h"

#include "platform/desktop/SharedLibrary.h"

namespace velmora {
namespace {

MixerLibrary Load() {
    const SharedLibrary loader("libSDL2_mixer-2.0.so.0");
    MixerLibrary mixer{};
    loader.Find(mixer.OpenAudioDevice, "Mix_OpenAudioDevice");
    loader.Find(mixer.CloseAudio, "Mix_CloseAudio");
    loader.Find(mixer.Quit, "Mix_Quit");
    loader.Find(mixer.AllocateChannels, "Mix_AllocateChannels");
    loader.Find(mixer.GroupAvailable, "Mix_GroupAvailable");
    loader.Find(mixer.PlayChannel, "Mix_PlayChannel");
    loader.Find(mixer.HaltChannel, "Mix_HaltChannel");
    loader.Find(mixer.Volume, "Mix_Volume");
    loader.Find(mixer.Pause, "Mix_Pause");
    loader.Find(mixer.Resume, "Mix_Resume");
    loader.Find(mixer.LoadWAV, "Mix_LoadWAV");
    loader.Find(mixer.QuickLoad_RAW, "Mix_QuickLoad_RAW");
    loader.Find(mixer.FreeChunk, "Mix_FreeChunk");
    return mixer;
}

} // namespace

const MixerLibrary& Mixer() {
    static const MixerLibrary mixer = Load();
    return mixer;
}

} // namespace velmora
