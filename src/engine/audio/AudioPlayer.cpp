/*
 * Starts and stops voices on one shared output and works out from the time since the start what is
 * still sounding, since the device is not asked. The clip is started by StartClip, which first
 * calls StopClip; that cancels a delay, ends the old voice and resets the next start to 0.
 * One-shots are kept in a list of their own, so changing the clip leaves them sounding.
 */
#include "engine/audio/AudioPlayer.h"

#include "base/Errors.h"
#include "engine/Assets.h"

namespace velmora {

REGISTER_COMPONENT(AudioPlayer);

namespace {

class SilentDevice final : public AudioDevice {
public:
    std::optional<float> Length(const std::filesystem::path&) override { return std::nullopt; }
    Voice Play(const std::filesystem::path&, const Playback&) override { return 0; }
    void SetVolume(Voice, float) override {}
    void Stop(Voice) override {}
    void SetPaused(bool) override {}
};

std::weak_ptr<AudioDevice> installedDevice;

std::shared_ptr<AudioDevice> Output() {
    const auto device = installedDevice.lock();
    // When no device is installed, or its owner has let it go, calls land on a silent one, so
    // callers need not check.
    return device ? device : std::make_shared<SilentDevice>();
}

std::optional<std::filesystem::path> FileOf(std::string_view sound) {
    return Assets::Find(std::string(sound) + ".wav");
}

AudioDevice::Voice StartVoice(std::string_view sound, const AudioDevice::Playback& playback) {
    const auto file = FileOf(sound);
    if (!file) ReportError("there is no sound " + std::string(sound));
    return file ? Output()->Play(*file, playback) : 0;
}

} // namespace

void AudioPlayer::SetDevice(std::weak_ptr<AudioDevice> output) {
    installedDevice = std::move(output);
}

float AudioPlayer::Length(std::string_view sound) {
    const auto file = FileOf(sound);
    return file ? Output()->Length(*file).value_or(0) : 0;
}

void AudioPlayer::SetClip(std::string_view sound) {
    if (sound == clip) return;
    StopClip();
    clip = sound;
}

void AudioPlayer::SetVolume(float level) {
    volume = Clamp01(level);
    Output()->SetVolume(voice, volume);
    for (const OneShot& shot : oneShots) Output()->SetVolume(shot.voice, volume * shot.loudness);
}

void AudioPlayer::SetLoop(bool loops) {
    if (loops == loop) return;
    // Both are read before loop changes: a looping clip past its length would count as finished
    // once loop is false.
    const bool wasSounding = IsClipSounding();
    const float position = Position();
    loop = loops;
    if (wasSounding) {
        StartClip(position);
    } else {
        // Otherwise a clip that had ended would count as sounding again as soon as it loops.
        startTime.reset();
    }
}

void AudioPlayer::Play() {
    StartClip(nextStart);
}

void AudioPlayer::PlayDelayed(float seconds) {
    // Taken first, because StopClip sets it to 0.
    const float from = nextStart;
    StopClip();
    if (IsLive()) delay = After(seconds, [this, from] { StartClip(from); });
}

void AudioPlayer::PlayOneShot(std::string_view sound, float loudness) {
    if (sound.empty() || !IsLive()) return;
    // Finished shots are dropped here, when a new one comes.
    std::erase_if(oneShots, [](const OneShot& shot) { return shot.endTime <= Time::SinceStart(); });
    oneShots.push_back(
        {StartVoice(sound, {.volume = volume * loudness}), loudness, Time::SinceStart() + Length(sound)});
}

void AudioPlayer::Stop() {
    StopClip();
    for (const OneShot& shot : std::exchange(oneShots, {})) Output()->Stop(shot.voice);
}

bool AudioPlayer::IsPlaying() const {
    return delay.IsRunning() || IsClipSounding() ||
           std::ranges::any_of(oneShots, [](const OneShot& shot) { return shot.endTime > Time::SinceStart(); });
}

float AudioPlayer::Position() const {
    if (!IsClipSounding()) return nextStart;
    const float length = Length(clip);
    return length > 0 ? static_cast<float>(std::fmod(Time::SinceStart() - *startTime, length)) : 0;
}

void AudioPlayer::Seek(float seconds) {
    // For a clip without a known length this gives 0.
    nextStart = std::clamp(seconds, 0.0f, Length(clip));
    if (IsClipSounding()) Play();
}

void AudioPlayer::OnEnable() {
    if (playOnEnable) Play();
}

void AudioPlayer::OnPause() {
    // Pauses the shared output, not just this player's voices.
    Output()->SetPaused(true);
}

void AudioPlayer::OnResume() {
    Output()->SetPaused(false);
}

bool AudioPlayer::IsClipSounding() const {
    return startTime && (loop || Time::SinceStart() - *startTime < Length(clip));
}

void AudioPlayer::StartClip(float from) {
    StopClip();
    if (clip.empty() || !IsLive()) return;
    voice = StartVoice(clip, {volume, loop, from});
    // Set back by the offset: a clip started at 10 from 3 gets 7, so that Position reads 3 at
    // once.
    startTime = Time::SinceStart() - from;
}

void AudioPlayer::StopClip() {
    delay.Stop();
    Output()->Stop(std::exchange(voice, 0));
    startTime.reset();
    nextStart = 0;
}

} // namespace velmora
