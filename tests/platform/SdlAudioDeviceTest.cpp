#include "platform/desktop/SdlAudioDevice.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace velmora {

TEST(SdlAudioDevice, PlaysFromAnyPointAndSurvivesBadFilesAndNoOutput) {
    setenv("SDL_AUDIODRIVER", "none-such", 1);
    EXPECT_EQ(SdlAudioDevice::Open(), nullptr);

    setenv("SDL_AUDIODRIVER", "dummy", 1);
    const auto device = SdlAudioDevice::Open();
    ASSERT_NE(device, nullptr);
    const auto sound = std::filesystem::read_symlink("/proc/self/exe").parent_path() / "../assets/Sounds/Coins.wav";
    EXPECT_GT(device->Length(sound), 0.05f);
    EXPECT_NE(device->Play(sound, {.loop = true, .from = 0.05f}), 0);
    EXPECT_NE(device->Play(sound, {.from = 0.05f}), 0);
    EXPECT_EQ(device->Play(sound, {.from = 1000}), 0);
    EXPECT_EQ(device->Play("missing.wav", {}), 0);
}

} // namespace velmora
