#pragma once

#include <string>

#include "core/ports/SoundPort.h"
#include "engine/audio/AudioPlayer.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Music, ambience and effects at the player's volumes. A clip is a resource path, such as "Sounds/Coins".
/// Controls get their tap sound from here without asking.
class SoundManager : public Component, public SoundPort {
public:
    static inline Ref<SoundManager> instance;

    bool IsMusicEnabled() const { return MusicVolume > 0; }
    bool AreSoundsEnabled() const { return SoundVolume > 0; }
    void TurnMusicOn();
    void TurnMusicOff();
    void TurnSoundOn();
    void TurnSoundOff();

    // Effects, which are dropped while sounds are off.
    void Play(const std::string& clip) override;
    void PlayOneShot(const std::string& clip) override;
    void PlayWithDelay(const std::string& clip, float delay);
    void PlayTap() override { PlayOneShot(soundTap); }
    void PlayPopupOpen() override { Play(soundPopupOpen); }
    void PlayPopupClose() override { Play(soundPopupClose); }
    // The same on a player of the caller's, with its own clip.
    void Play(AudioPlayer* player) const;
    void PlayOneShot(AudioPlayer* player) const;
    void PlayWithDelay(AudioPlayer* player, float delay) const;
    /// Loops until the caller removes the result, or `owner` is gone.
    Ref<AudioPlayer> PlayContinuousSound(Owner owner, const std::string& clip, float volume = 1);

    /// The game's theme, with that ambience or none.
    void PlayDefaultMusic(const std::string& ambient = {});
    // Each fades. Starting what already plays changes nothing.
    void StartMusic(const std::string& music);
    void StopMusic();
    void StartAmbient(const std::string& ambient, bool startAtBegining = false);
    void StopAmbient();

    float MusicVolume = kMusicVolume;
    float AmbientVolume = kAmbientVolume;
    float SoundVolume = 1;
    PIECE(AudioPlayer, MusicAudioSource);
    PIECE(AudioPlayer, AmbientAudioSource);
    PIECE(AudioPlayer, SoundAudioSource);

private:
    static constexpr float kMusicVolume = 0.5f;
    static constexpr float kAmbientVolume = 0.2f;

    /// The music or the ambience.
    struct Track {
        Ref<AudioPlayer> player;
        RoutineHandle fade;
        bool isPlaying = false;
    };

    void OnCreate() override;
    void SetVolume();
    /// Nothing plays while `setting` is 0; otherwise the track fades in to `volume`.
    void Start(Track& track, const std::string& clip, float setting, float volume, bool fromRandomPoint);
    void FadeIn(Track& track, float volume);
    void Stop(Track& track, float fromVolume);
    static Routine Fade(Ref<AudioPlayer> player, float from, float to);
    static Routine RemoveWithOwner(Ref<AudioPlayer> player, Owner owner);

    PROPERTY(std::string, soundTap, "Sounds/Tap");
    PROPERTY(std::string, soundGenericBackground, "Music/Theme");
    PROPERTY(std::string, soundPopupOpen, "Sounds/PopupOpen");
    PROPERTY(std::string, soundPopupClose, "Sounds/PopupClose");
    Track musicTrack;
    Track ambientTrack;
};

} // namespace velmora
