#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <mutex>
#include <span>
#include <vector>

#include "platform/AudioDevice.h"

struct Mix_Chunk;

namespace velmora {

class ByteStore;

/// Fills `out` with `samples` from the byte `from` on, starting over at their end as often as it takes.
void CopyLooping(std::span<const uint8_t> samples, size_t from, std::span<uint8_t> out);

/// Sound through SDL2_mixer. It plays WAV files of its own format straight from the disk, and decodes others whole.
class SdlAudioDevice final : public AudioDevice {
public:
    /// Opens the sound output on a thread of its own, which the first sound waits for. On a machine that has no sound
    /// output, every sound is silent.
    static std::unique_ptr<SdlAudioDevice> Open();
    /// The same, but the output is not opened before `BeginOpening` or the first sound.
    static std::unique_ptr<SdlAudioDevice> Create();
    ~SdlAudioDevice() override;

    void BeginOpening();

    std::optional<float> Length(const std::filesystem::path& file) override;
    Voice Play(const std::filesystem::path& file, const Playback& playback) override;
    void SetVolume(Voice voice, float volume) override;
    void Stop(Voice voice) override;
    void SetPaused(bool paused) override;

private:
    using Chunk = std::shared_ptr<Mix_Chunk>;

    struct Channel {
        Voice voice = 0;
        /// What the mixer plays: the sound, or its end when it starts midway.
        Chunk chunk;
        /// Keeps the sound that `chunk` lies in.
        Chunk sound;
        /// The mixer can only loop a sound from its start. A voice that loops from midway has its samples put in
        /// their place as they are mixed, `shift` bytes ahead of where the mixer stands, which is `played` bytes in.
        size_t shift = 0;
        size_t played = 0;
    };

    SdlAudioDevice();

    /// Waits for the output the first time.
    bool IsOpen();
    bool HasBegun() const { return opening.valid() || isOpen.has_value(); }
    Chunk Load(const std::filesystem::path& file);
    void Seek(int index, const Playback& playback);
    std::optional<int> ChannelOf(Voice voice) const;
    /// Called by the mixer as it mixes a voice that loops from midway.
    static void PlayShifted(int index, void* stream, int bytes, void* channel);
    /// Called by the mixer after each stretch of output.
    static void AfterMixing(void* device, uint8_t* stream, int bytes);

    std::map<std::filesystem::path, Chunk> sounds;
    /// The sound files that are played where they lie. What the mixer has read of them comes back from the disk
    /// when it is read again, so they rest every second instead of piling up: the music alone is 9 MB.
    std::vector<std::shared_ptr<const ByteStore>> files;
    std::mutex filesLock;
    size_t bytesSinceRest = 0;
    std::array<Channel, 32> channels;
    Voice lastVoice = 0;
    std::future<bool> opening;
    std::optional<bool> isOpen;
};

} // namespace velmora
