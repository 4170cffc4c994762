#include <gtest/gtest.h>

#include "account/guides/GuideData.h"
#include "account/settings/profile/AvatarCropContainer.h"
#include "account/settings/profile/SettingsProfileView.h"
#include "support/shell/ShellTest.h"
#include "ui_kit/panels/PanelController.h"

namespace velmora {
namespace {

TEST(AvatarCrop, TakesWhatLiesUnderTheFrameAndStaysInThePicture) {
    const Rect frame{{0, 0}, {100, 100}};
    const std::pair<Rect, Rect> cases[] = {
        {{{-50, 0}, {150, 100}}, {{100, 0}, {300, 200}}},
        {{{0, -100}, {400, 100}}, {{0, 100}, {100, 200}}},
        {{{50, 50}, {250, 150}}, {{0, 0}, {100, 100}}},
    };
    for (const auto& [shown, pixels] : cases) EXPECT_EQ(PixelsUnderFrame({400, 200}, shown, frame), pixels);
}

TEST(Guides, AreNumberedInTheOrderReceived) {
    const auto guides = GuideData::ParseAll(Json::Parse(R"({
        "9": {"lady_id": "9", "online": "2", "guild_name": "Rose",
              "guild_logo": {"1": {"name": "back", "num": 1, "color": 2}, "2": {"name": "front", "left": "32"}}},
        "3": {"lady_id": "3", "online": "0", "guild_name": "", "guild_logo": false}})"));
    ASSERT_EQ(guides.size(), 2u);
    EXPECT_TRUE(guides[0].isOnline);
    EXPECT_EQ(guides[0].guildBigLogo.ToString(), "back-1-2");
    EXPECT_EQ(guides[0].guildSmallLogo.left, 32);
    EXPECT_EQ(guides[1].number, 2);
    EXPECT_FALSE(guides[1].isOnline || guides[1].HasGuild());
}

using Settings = ShellTest;

TEST_F(Settings, TheProfileOpensThemAtHerProfileOverItselfAndTheFooterAtTheMenu) {
    const Ref<PanelController> atProfile = gui.OpenProfileSettings();
    ASSERT_TRUE(atProfile);
    RunFor(0.5);
    EXPECT_TRUE(FindAnywhere<SettingsProfileView>());
    atProfile->node->DestroyNow();

    gui.OnSettingsClick();
    RunFor(0.5);
    EXPECT_FALSE(FindAnywhere<SettingsProfileView>());
}

} // namespace

} // namespace velmora
