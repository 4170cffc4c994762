/*
 * Drives separate players for music, ambience and effects from volumes kept in the preferences.
 * Music and ambience are tracks: Start swaps the clip, FadeIn and Stop launch a Fade routine, and
 * the track keeps its handle so that a later call can cancel it. A volume of 0 doubles as the off
 * switch. Effects skip the tracks and check that switch at the moment of the call.
 */
#include "shell/SoundManager.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/Random.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/Control.h"
#include "platform/Platform.h"

namespace velmora {
namespace {

constexpr float kFadeSeconds = 1;

} // namespace

REGISTER_COMPONENT(SoundManager);

void SoundManager::OnCreate() {
    instance = this;
    Ports::sound.Bind(this, *this);
    musicTrack.player = MusicAudioSource;
    ambientTrack.player = AmbientAudioSource;
    Control::Tapped().Connect(this, [this](const Ref<Control>& control) {
        if (control && !control->sound.empty()) PlayOneShot("Sounds/" + control->sound);
    });

    const Preferences& preferences = Platform::Current().preferences;
    // The members' initial values are the fallback: with nothing stored, music gets 0.5, ambience
    // 0.2 and effects 1, and SetVolume then stores them.
    MusicVolume = preferences.GetFloat("music_volume", MusicVolume);
    AmbientVolume = preferences.GetFloat("ambient_volume", AmbientVolume);
    SoundVolume = preferences.GetFloat("sound_volume", SoundVolume);
    SetVolume();
    AnalyticsManager::SetPlayerMusicProperties(IsMusicEnabled(), AreSoundsEnabled());
}

void SoundManager::SetVolume() {
    MusicAudioSource->SetVolume(MusicVolume);
    AmbientAudioSource->SetVolume(AmbientVolume);
    SoundAudioSource->SetVolume(SoundVolume);

    Preferences& preferences = Platform::Current().preferences;
    preferences.SetFloat("music_volume", MusicVolume);
    preferences.SetFloat("ambient_volume", AmbientVolume);
    preferences.SetFloat("sound_volume", SoundVolume);
    preferences.Save();
}

void SoundManager::TurnMusicOn() {
    MusicVolume = kMusicVolume;
    AmbientVolume = kAmbientVolume;
    SetVolume();
    FadeIn(musicTrack, MusicVolume);
    FadeIn(ambientTrack, AmbientVolume);
    AnalyticsManager::LogToggleMusic(true);
}

void SoundManager::TurnMusicOff() {
    // A playing track keeps isPlaying and its clip, so TurnMusicOn can fade it in again. Its fade
    // must stop too, or it would go on setting volumes after SetVolume has put 0 there.
    for (const Track* track : {&musicTrack, &ambientTrack}) {
        if (!track->isPlaying) continue;
        track->fade.Stop();
        track->player->Stop();
    }
    MusicVolume = AmbientVolume = 0;
    SetVolume();
    AnalyticsManager::LogToggleMusic(false);
}

void SoundManager::TurnSoundOn() {
    SoundVolume = 1;
    SetVolume();
    AnalyticsManager::LogToggleSounds(true);
}

void SoundManager::TurnSoundOff() {
    SoundAudioSource->Stop();
    SoundVolume = 0;
    SetVolume();
    AnalyticsManager::LogToggleSounds(false);
}

void SoundManager::Play(const std::string& clip) {
    SoundAudioSource->SetClip(clip);
    Play(SoundAudioSource);
}

void SoundManager::PlayOneShot(const std::string& clip) {
    if (AreSoundsEnabled()) SoundAudioSource->PlayOneShot(clip);
}

void SoundManager::PlayWithDelay(const std::string& clip, float delay) {
    SoundAudioSource->SetClip(clip);
    PlayWithDelay(SoundAudioSource, delay);
}

void SoundManager::Play(AudioPlayer* player) const {
    if (AreSoundsEnabled()) player->Play();
}

void SoundManager::PlayOneShot(AudioPlayer* player) const {
    if (AreSoundsEnabled()) player->PlayOneShot(player->Clip());
}

void SoundManager::PlayWithDelay(AudioPlayer* player, float delay) const {
    if (AreSoundsEnabled()) player->PlayDelayed(delay);
}

Ref<AudioPlayer> SoundManager::PlayContinuousSound(Owner owner, const std::string& clip, float volume) {
    auto* player = node->Add<AudioPlayer>();
    player->SetClip(clip);
    player->SetLoop(true);
    // The effects volume is read once, here: at 0.5, a `volume` of 1.5 gives 0.75; at 1 it is
    // capped to 1.
    player->SetVolume(std::min(SoundVolume * volume, 1.0f));
    player->Play();
    StartRoutine(RemoveWithOwner(player, owner));
    return player;
}

Routine SoundManager::RemoveWithOwner(Ref<AudioPlayer> player, Owner owner) {
    // A caller that removes the player itself also ends this wait. The lambda can capture by
    // reference because both parameters are copies held in the coroutine frame.
    co_await Until([&] { return !player || !owner.IsAlive(); });
    if (player) player->Remove();
}

void SoundManager::PlayDefaultMusic(const std::string& ambient) {
    StartMusic(soundGenericBackground);
    ambient.empty() ? StopAmbient() : StartAmbient(ambient);
}

void SoundManager::StartMusic(const std::string& music) {
    Start(musicTrack, music, MusicVolume, MusicVolume, false);
}

void SoundManager::StopMusic() {
    Stop(musicTrack, MusicVolume);
}

// The ambience comes in to and goes out from its usual level, whatever the setting holds while it is on.
void SoundManager::StartAmbient(const std::string& ambient, bool startAtBegining) {
    Start(ambientTrack, ambient, AmbientVolume, kAmbientVolume, !startAtBegining);
}

void SoundManager::StopAmbient() {
    Stop(ambientTrack, kAmbientVolume);
}

void SoundManager::Start(Track& track, const std::string& clip, float setting, float volume, bool fromRandomPoint) {
    // The clip alone does not tell: a track that is fading out still holds it, with isPlaying
    // already false, and must start afresh.
    if (track.isPlaying && track.player->Clip() == clip) return;
    // A fade-out left running would empty the new clip when it ended.
    track.fade.Stop();
    track.player->Stop();
    track.player->SetClip(clip);
    // With the music off, the clip waits to be turned on.
    if (setting <= 0) return;
    if (fromRandomPoint) track.player->Seek(Random::Range(0.0f, AudioPlayer::Length(clip)));
    FadeIn(track, volume);
}

void SoundManager::FadeIn(Track& track, float volume) {
    if (track.player->Clip().empty()) return;
    track.fade.Stop();
    track.isPlaying = true;
    track.player->SetLoop(true);
    track.fade = StartRoutine(Fade(track.player, 0, volume));
    track.player->Play();
}

void SoundManager::Stop(Track& track, float fromVolume) {
    // A playing track fades out, and Fade then empties its clip. Otherwise the clip may be one
    // that waits for the music to be turned on, so it is dropped, unless a running fade will do
    // that.
    if (std::exchange(track.isPlaying, false)) {
        track.fade.Stop();
        track.fade = StartRoutine(Fade(track.player, fromVolume, 0));
    } else if (!track.fade.IsRunning()) {
        track.player->SetClip("");
    }
}

Routine SoundManager::Fade(Ref<AudioPlayer> player, float from, float to) {
    for (float elapsed = 0; elapsed < kFadeSeconds; elapsed += Time::Delta()) {
        player->SetVolume(Lerp(from, to, elapsed / kFadeSeconds));
        co_await NextFrame();
    }
    // The loop stops short of the target: from 0 to 0.5 it gives 0.125 after a quarter of a
    // second, and this line sets the final 0.5.
    player->SetVolume(to);
    if (to == 0) player->SetClip("");
}

} // namespace velmora
