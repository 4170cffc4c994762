#pragma once

#include <filesystem>
#include <optional>

namespace velmora {

/// The device's sound output. Sounds are named by their files, and each playing of one is a voice.
class AudioDevice {
public:
    /// Never reused; a voice that has ended is ignored, and so is 0.
    using Voice = int;

    struct Playback {
        float volume = 1;
        bool loop = false;
        /// Seconds into the sound.
        float from = 0;
    };

    virtual ~AudioDevice() = default;

    /// In seconds; nothing for a file that cannot be played.
    virtual std::optional<float> Length(const std::filesystem::path& file) = 0;
    /// Returns 0 when the sound cannot be played.
    virtual Voice Play(const std::filesystem::path& file, const Playback& playback) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    /// Holds every voice while the game is in the background.
    virtual void SetPaused(bool paused) = 0;
};

} // namespace velmora
