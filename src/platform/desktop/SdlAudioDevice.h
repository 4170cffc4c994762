#pragma once

#include <array>
#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <vector>

#include "platform/AudioDevice.h"

struct Mix_Chunk;

namespace velmora {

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
        // The mixer cannot seek, so a voice that starts midway plays a rearranged copy.
        std::vector<uint8_t> samples;
        Chunk chunk;
    };

    SdlAudioDevice();

    /// Waits for the output the first time.
    bool IsOpen();
    bool HasBegun() const { return opening.valid() || isOpen.has_value(); }
    Chunk Load(const std::filesystem::path& file);
    void Seek(Channel& channel, const Playback& playback) const;
    std::optional<int> ChannelOf(Voice voice) const;

    std::map<std::filesystem::path, Chunk> sounds;
    std::array<Channel, 32> channels;
    Voice lastVoice = 0;
    std::future<bool> opening;
    std::optional<bool> isOpen;
};

} // namespace velmora
