/*
 * Plays clips through a device that only records what it is told, so that voices, volumes and
 * positions can be checked without sound. The fixture installs the device before it sets a clip,
 * and RunFor moves the time on by which the player starts, loops and ends its voices.
 */
#include "engine/audio/AudioPlayer.h"

#include "support/engine/EngineTest.h"

namespace velmora {
namespace {

/// Every sound lasts two seconds, and a voice stays listed until it is stopped.
struct RecordingDevice : AudioDevice {
    std::optional<float> Length(const std::filesystem::path&) override { return 2; }
    Voice Play(const std::filesystem::path&, const Playback& playback) override {
        // Voices are numbered from 1 in the order played.
        voices[++last] = playback;
        return last;
    }
    void SetVolume(Voice voice, float volume) override {
        // Without the check, operator[] would list a stopped voice again.
        if (voices.contains(voice)) voices[voice].volume = volume;
    }
    void Stop(Voice voice) override { voices.erase(voice); }
    void SetPaused(bool paused) override { isPaused = paused; }

    std::map<Voice, Playback> voices;
    Voice last = 0;
    bool isPaused = false;
};

struct AudioPlayerTest : EngineTest {
    AudioPlayerTest() {
        AudioPlayer::SetDevice(device);
        player->SetClip("Sounds/Ambient");
    }

    std::shared_ptr<RecordingDevice> device = std::make_shared<RecordingDevice>();
    Ref<AudioPlayer> player = Root()->AddChild()->Add<AudioPlayer>();
};

} // namespace

TEST_F(AudioPlayerTest, LoopsFromWhereItWasPutUntilItsNodeGoes) {
    player->SetLoop(true);
    player->Seek(1.5f);
    player->Play();
    RunFor(1);
    EXPECT_EQ(device->voices.at(1).from, 1.5f);
    // From 1.5, one second leads to 2.5, which is 0.5 into the second round of a two-second clip.
    EXPECT_NEAR(player->Position(), 0.5, 0.02);

    player->PlayOneShot("Sounds/Tap", 0.5f);
    player->SetVolume(0.4f);
    EXPECT_EQ(device->voices.at(1).volume, 0.4f);
    // A one-shot's own 0.5 is multiplied by the player's 0.4.
    EXPECT_EQ(device->voices.at(2).volume, 0.2f);
    engine.Pause();
    EXPECT_TRUE(device->isPaused);

    player->node->DestroyNow();
    EXPECT_TRUE(device->voices.empty());
}

TEST_F(AudioPlayerTest, ADelayedClipStartsLateEndsByItselfAndCanBeCalledOff) {
    player->PlayDelayed(1);
    RunFor(0.9);
    EXPECT_TRUE(player->IsPlaying() && device->voices.empty());
    RunFor(0.2);
    EXPECT_EQ(device->voices.size(), 1u);
    // The clip began at 1 second and lasts 2, so at 3.1 it is over.
    RunFor(2);
    EXPECT_FALSE(player->IsPlaying());

    player->PlayDelayed(1);
    player->Stop();
    RunFor(2);
    EXPECT_TRUE(device->voices.empty());
}

TEST_F(AudioPlayerTest, NoDeviceIsNoError) {
    device.reset();
    player->Seek(1);
    player->Play();
    // With no device there is no clip length: a single play is over at once, while a looping one
    // counts as playing but stays at 0.
    EXPECT_FALSE(player->IsPlaying());
    player->SetLoop(true);
    player->Play();
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(player->Position(), 0);
}

} // namespace velmora
