#include "platform/desktop/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <thread>

namespace velmora {

TEST(SdlAudioDevice, PlaysFromAnyPointAndSurvivesBadFilesAndNoOutput) {
    const auto sound = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets/Sounds/Coins.wav";
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    const auto silent = SdlAudioDevice::Open();
    EXPECT_EQ(silent->Length(sound), std::nullopt);
    EXPECT_EQ(silent->Play(sound, {}), 0);
    silent->SetPaused(true);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = SdlAudioDevice::Open();
    EXPECT_GT(device->Length(sound), 0.05f);
    EXPECT_NE(device->Play(sound, {.loop = true, .from = 0.05f}), 0);
    EXPECT_NE(device->Play(sound, {.from = 0.05f}), 0);
    EXPECT_EQ(device->Play(sound, {.from = 1000}), 0);
    EXPECT_EQ(device->Play("missing.wav", {}), 0);
    // One that was never told to open does so for its first sound.
    EXPECT_NE(SdlAudioDevice::Create()->Play(sound, {}), 0);
}

// The mixer's thread reads a voice that loops from midway as it mixes, while the game starts, changes and stops voices.
// Under the thread sanitizer this shows whether the two ever touch a voice at once.
TEST(SdlAudioDevice, VoicesChangeWhileTheMixerPlaysThem) {
    const auto sound = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets/Sounds/Coins.wav";
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = SdlAudioDevice::Open();
    for (int round = 0; round < 20; ++round) {
        const AudioDevice::Voice looping =
            device->Play(sound, {.loop = true, .from = 0.01f * static_cast<float>(round)});
        const AudioDevice::Voice once = device->Play(sound, {.from = 0.02f});
        ASSERT_NE(looping, 0);
        ASSERT_NE(once, 0);
        device->SetVolume(looping, 0.5f);
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        device->SetPaused(round % 4 == 1);
        device->Stop(round % 2 ? looping : once);
    }
    device->SetPaused(false);
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
}

TEST(SdlAudioDevice, LoopsFromMidwayInTheSamplesOrder) {
    const std::vector<uint8_t> samples{1, 2, 3, 4, 5};
    const auto copy = [&](size_t from, size_t bytes) {
        std::vector<uint8_t> out(bytes, 9);
        CopyLooping(samples, from, out);
        return out;
    };
    EXPECT_EQ(copy(0, 3), (std::vector<uint8_t>{1, 2, 3}));
    EXPECT_EQ(copy(3, 4), (std::vector<uint8_t>{4, 5, 1, 2}));
    EXPECT_EQ(copy(7, 12), (std::vector<uint8_t>{3, 4, 5, 1, 2, 3, 4, 5, 1, 2, 3, 4}));
    EXPECT_EQ(copy(5, 0), std::vector<uint8_t>{});
    std::vector<uint8_t> silence(3, 9);
    CopyLooping({}, 2, silence);
    EXPECT_EQ(silence, (std::vector<uint8_t>{0, 0, 0}));
}

} // namespace velmora
