/*
 * Plays sound files on the channels of SDL2_mixer, each playing sound known to the caller by a
 * voice number. The output opens on a background thread, and the first call that needs it blocks
 * in `IsOpen` until the result is there. `Play` takes a sound from the cache that `Load` fills,
 * picks a free mixer channel and records the voice in the slot of the same index. Two callbacks
 * run on the mixer's side: one rewrites the samples of voices that loop from midway, the other
 * lets the mapped files rest. What the mixer may still read has to outlive its channel, so
 * channels are halted before their chunks are dropped.
 */
#include "platform/desktop/SdlAudioDevice.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <span>

#include "base/Log.h"
#include "platform/desktop/MixerLibrary.h"
#include "platform/storage/MappedFile.h"

namespace velmora {
namespace {

constexpr int kFramesPerSecond = 48000;
constexpr int kSpeakers = 2;
constexpr size_t kBytesPerFrame = kSpeakers * sizeof(int16_t);
constexpr int kBufferFrames = 1024;
constexpr int kEveryChannel = -1;
constexpr int kForever = -1;
constexpr int kChannels = 32;

// Maps 0 to 1 onto the mixer's 0 to 128, so 0.5 becomes 64; values outside are clamped.
int MixerVolume(float volume) {
    return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}

/// What a plain WAV file says from its format on, when it holds the mixer's own kind of samples.
struct WavFormat {
    // The fields are compared with the file byte for byte, so they keep its order and have no
    // padding between them: 2 + 2 + 4 + 4 + 2 + 2 + 4 = 20 bytes, which match bytes 20 to 39.
    uint16_t encoding = 1;
    uint16_t speakers = kSpeakers;
    uint32_t framesPerSecond = kFramesPerSecond;
    uint32_t bytesPerSecond = kFramesPerSecond * kBytesPerFrame;
    uint16_t bytesPerFrame = kBytesPerFrame;
    uint16_t bitsPerSample = 16;
    char next[4] = {'d', 'a', 't', 'a'};
};

/// Decoding the music instead would hold up a frame for a fifth of a second. Null for any other kind of file.
std::shared_ptr<Mix_Chunk> MapSound(const std::shared_ptr<const ByteStore>& file) {
    constexpr size_t kFormatStart = 20, kSamplesStart = 44;
    constexpr WavFormat kFormat;
    // Bytes 40 to 43 hold the length of the data, which is not read: the samples run from byte 44
    // to the end of the file, and there must be at least one.
    if (!file || file->Bytes().size() <= kSamplesStart) return nullptr;
    if (std::memcmp(&file->Bytes()[kFormatStart], &kFormat, sizeof kFormat) != 0) return nullptr;
    const auto samples = file->Bytes().subspan(kSamplesStart);
    // The mixer only reads them.
    return {Mixer().QuickLoad_RAW(const_cast<uint8_t*>(samples.data()), samples.size()),
            [file](Mix_Chunk* chunk) { Mixer().FreeChunk(chunk); }};
}

/// Loading the mixer and opening the output take longer than the window does.
bool OpenOutput() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        Log::Info("Playing without sound: {}", SDL_GetError());
        return false;
    }
    try {
        const MixerLibrary& mixer = Mixer();
        // The last 0 allows no change of format. `MapSound`, `Length` and `Seek` count on the
        // output having just these constants.
        if (mixer.OpenAudioDevice(kFramesPerSecond, AUDIO_S16SYS, kSpeakers, kBufferFrames, nullptr, 0) == 0) {
            mixer.AllocateChannels(kChannels);
            return true;
        }
        Log::Info("Playing without sound: {}", SDL_GetError());
    } catch (const std::runtime_error& error) {
        Log::Info("Playing without sound: {}", error.what());
    }
    // A mixer that cannot be loaded and a device that cannot be opened both end here, to undo the
    // SDL_InitSubSystem above. After a success, the destructor does that.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
}

} // namespace

void CopyLooping(std::span<const uint8_t> samples, size_t from, std::span<uint8_t> out) {
    if (samples.empty()) {
        std::ranges::fill(out, 0);
        return;
    }
    // With 10 bytes of samples, `from` 23 becomes 3; an `out` of 12 bytes then gets bytes 3 to 9,
    // followed by 0 to 4. The empty case has returned above, since the remainder would divide by
    // zero.
    from %= samples.size();
    while (!out.empty()) {
        const auto piece = samples.subspan(from, std::min(samples.size() - from, out.size()));
        std::ranges::copy(piece, out.begin());
        out = out.subspan(piece.size());
        from = 0;
    }
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Open() {
    auto device = Create();
    device->BeginOpening();
    return device;
}

std::unique_ptr<SdlAudioDevice> SdlAudioDevice::Create() {
    return std::unique_ptr<SdlAudioDevice>(new SdlAudioDevice);
}

SdlAudioDevice::SdlAudioDevice() {
    static_assert(std::tuple_size_v<decltype(channels)> == kChannels);
}

SdlAudioDevice::~SdlAudioDevice() {
    // `HasBegun` is asked first, since `IsOpen` would otherwise open the output just to close it.
    // An opening still under way is waited for.
    if (!HasBegun() || !IsOpen()) return;
    const MixerLibrary& mixer = Mixer();
    // The callback holds `this`, so it is unhooked first. Halting comes before the slots and
    // sounds are cleared, because the mixer plays from their memory and the looping effect points
    // at a slot.
    mixer.SetPostMix(nullptr, nullptr);
    mixer.HaltChannel(kEveryChannel);
    channels = {};
    sounds.clear();
    mixer.CloseAudio();
    mixer.Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlAudioDevice::BeginOpening() {
    // The future is valid until `IsOpen` takes its result, and from then on `isOpen` has a value,
    // so the output is opened at most once.
    if (HasBegun()) return;
    opening = std::async(std::launch::async, [] {
        const bool isOpen = OpenOutput();
        // SDL keeps the errors of each thread, which this one would leave behind.
        SDL_TLSCleanup();
        return isOpen;
    });
}

bool SdlAudioDevice::IsOpen() {
    if (!isOpen) {
        BeginOpening();
        // A future gives its result a single time, hence the copy in `isOpen`. A failure is kept
        // too, and the device stays silent from then on.
        isOpen = opening.get();
        if (*isOpen) Mixer().SetPostMix(&SdlAudioDevice::AfterMixing, this);
    }
    return *isOpen;
}

std::optional<float> SdlAudioDevice::Length(const std::filesystem::path& file) {
    if (!IsOpen()) return std::nullopt;
    const Chunk sound = Load(file);
    if (!sound) return std::nullopt;
    // A second is 48000 frames of 4 bytes, so 384000 bytes last 2 seconds. The sound stays in the
    // cache for a later `Play`.
    return static_cast<float>(sound->alen) / (kBytesPerFrame * kFramesPerSecond);
}

AudioDevice::Voice SdlAudioDevice::Play(const std::filesystem::path& file, const Playback& playback) {
    if (!IsOpen()) return 0;
    const Chunk sound = Load(file);
    const int index = Mixer().GroupAvailable(kEveryChannel);
    if (!sound || index < 0) return 0;

    // Numbers start at 1, as 0 stands for no voice. Assigning the whole slot also lets go of the
    // sound that ended there and sets `shift` and `played` back to 0.
    Channel& channel = channels.at(index) = {++lastVoice, sound, sound};
    // This comes before PlayChannel, so that the shifted samples are in place from the first byte
    // mixed.
    if (playback.from > 0) Seek(index, playback);
    // `Seek` leaves no chunk when a sound that does not loop would start at or after its end.
    if (!channel.chunk) {
        channel = {};
        return 0;
    }
    // The mixer keeps a volume per channel, so one left by an earlier voice has to be replaced.
    Mixer().Volume(index, MixerVolume(playback.volume));
    return Mixer().PlayChannel(index, channel.chunk.get(), playback.loop ? kForever : 0) < 0 ? 0 : channel.voice;
}

void SdlAudioDevice::SetVolume(Voice voice, float volume) {
    if (const auto index = ChannelOf(voice)) Mixer().Volume(*index, MixerVolume(volume));
}

void SdlAudioDevice::Stop(Voice voice) {
    const auto index = ChannelOf(voice);
    if (!index) return;
    // The mixer must be done with the chunk before the slot gives it up.
    Mixer().HaltChannel(*index);
    channels.at(*index) = {};
}

void SdlAudioDevice::SetPaused(bool paused) {
    // Nothing plays before the first sound, which waits for the output.
    if (!isOpen.value_or(false)) return;
    (paused ? Mixer().Pause : Mixer().Resume)(kEveryChannel);
}

SdlAudioDevice::Chunk SdlAudioDevice::Load(const std::filesystem::path& file) {
    // The entry is made before loading and stays null on failure, so a file that cannot be played
    // is tried and logged once.
    const auto [entry, isNew] = sounds.try_emplace(file);
    if (isNew) {
        const auto mapped = MapFile(file);
        entry->second = MapSound(mapped);
        if (entry->second) {
            // `AfterMixing` walks this list on the mixer's thread.
            const std::lock_guard lock(filesLock);
            files.push_back(mapped);
        }
        if (!entry->second) entry->second.reset(Mixer().LoadWAV(file.c_str()), Mixer().FreeChunk);
        if (!entry->second) Log::Warning("Cannot play {}: {}", file.string(), SDL_GetError());
    }
    return entry->second;
}

void SdlAudioDevice::Seek(int index, const Playback& playback) {
    Channel& channel = channels.at(index);
    const size_t length = channel.sound->alen;
    // Rounding down to whole frames before turning them into bytes keeps left and right in step:
    // 1.5 seconds are 72000 frames, or byte 288000.
    const size_t offset = std::min(static_cast<size_t>(playback.from * kFramesPerSecond) * kBytesPerFrame, length);
    if (playback.loop) {
        channel.shift = offset;
        Mixer().RegisterEffect(index, &SdlAudioDevice::PlayShifted, nullptr, &channel);
    } else if (offset < length) {
        // The new chunk borrows the rest of the sound's buffer without a copy; `channel.sound`
        // keeps that buffer alive.
        channel.chunk.reset(Mixer().QuickLoad_RAW(channel.sound->abuf + offset, length - offset), Mixer().FreeChunk);
    } else {
        channel.chunk = nullptr;
    }
}

void SdlAudioDevice::PlayShifted(int, void* stream, int bytes, void* playing) {
    Channel& channel = *static_cast<Channel*>(playing);
    const std::span whole(channel.sound->abuf, channel.sound->alen);
    if (whole.empty()) return;
    // The mixer's own samples in `stream` are overwritten. In a sound of 1000 bytes, a shift of
    // 600 with 500 played asks for byte 1100, which wraps to 100.
    CopyLooping(whole, channel.shift + channel.played, {static_cast<uint8_t*>(stream), static_cast<size_t>(bytes)});
    channel.played = (channel.played + bytes) % whole.size();
}

void SdlAudioDevice::AfterMixing(void* output, uint8_t*, int bytes) {
    auto& device = *static_cast<SdlAudioDevice*>(output);
    device.bytesSinceRest += static_cast<size_t>(bytes);
    // This is one second, or 192000 bytes. At 1024 frames of 4 bytes a call, the 47th call reaches
    // it.
    if (device.bytesSinceRest < kFramesPerSecond * kBytesPerFrame) return;
    // The mixer never waits for the game.
    const std::unique_lock lock(device.filesLock, std::try_to_lock);
    // The count is not reset here, so the next call tries again.
    if (!lock) return;
    device.bytesSinceRest = 0;
    for (const auto& file : device.files) file->Rest();
}

std::optional<int> SdlAudioDevice::ChannelOf(Voice voice) const {
    const auto found = std::ranges::find(channels, voice, &Channel::voice);
    // Free slots carry voice 0, so a search for 0 would find one of them. A voice that has ended
    // is still found until its slot is used again.
    if (voice == 0 || found == channels.end()) return std::nullopt;
    return static_cast<int>(found - channels.begin());
}

} // namespace velmora
