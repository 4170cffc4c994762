#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "platform/AudioDevice.h"

namespace velmora {

/// Plays one clip at a time, and any number of one-shots over it, for as long as it is live.
///
/// A clip is a resource path without its extension ("Sounds/Tap"); an empty one is no clip. Without a sound device
/// every clip is silent and has no length.
class AudioPlayer : public Component {
public:
    /// The output of all players, which stays the caller's.
    static void SetDevice(std::weak_ptr<AudioDevice> output);
    /// In seconds.
    static float Length(std::string_view sound);

    const std::string& Clip() const { return clip; }
    /// Stops what was playing, unless it is the same clip.
    void SetClip(std::string_view sound);
    float Volume() const { return volume; }
    /// From 0 to 1; one-shots follow it too.
    void SetVolume(float level);
    bool Loops() const { return loop; }
    void SetLoop(bool loops);

    /// From the start, or from where `Seek` has put it since it last played.
    void Play();
    void PlayDelayed(float seconds);
    void PlayOneShot(std::string_view sound, float loudness = 1);
    /// Also ends its one-shots and a delay.
    void Stop();
    /// Whether its clip or a one-shot sounds, or is about to.
    bool IsPlaying() const;

    /// Seconds into the clip.
    float Position() const;
    void Seek(float seconds);

private:
    struct OneShot {
        AudioDevice::Voice voice = 0;
        float loudness = 1;
        double endTime = 0;
    };

    void OnEnable() override;
    void OnDisable() override { Stop(); }
    void OnPause() override;
    void OnResume() override;

    bool IsClipSounding() const;
    void StartClip(float from);
    void StopClip();

    PROPERTY(std::string, clip, "");
    PROPERTY(float, volume, 1);
    PROPERTY(bool, loop, false);
    PROPERTY(bool, playOnEnable, false);

    AudioDevice::Voice voice = 0;
    /// When the clip's first moment sounded, or would have.
    std::optional<double> startTime;
    float nextStart = 0;
    RoutineHandle delay;
    std::vector<OneShot> oneShots;
};

} // namespace velmora
