/*
 * Loads the Home scene with different player states and checks which start prompt was used up,
 * through the preferences and StaticData it leaves behind. Each case enters Home anew, but
 * preferences and globals carry over from one case to the next.
 */
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "platform/storage/Preferences.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class StartPromptsTest : public ShellTest {
protected:
    void EnterHome() {
        PlayerData.playerId = "3";
        Scenes::Current().Load("Home");
        Step(3);
    }
};

TEST_F(StartPromptsTest, AGuestIsRemindedAfterHerFirstDayAndOnceMoreOnALaterDayFromTheSeventh) {
    const struct {
        int days, firstBefore, firstAfter;
        // CreateAccount_1 holds the account day of the first reminder. With 7 stored on day 7 no
        // second one comes, but with 1 stored it does. That case must stay last, because the
        // CreateAccount_2 key it leaves would fail the others.
        bool isSecondShown;
    } cases[] = {{0, 0, 0, false}, {1, 0, 1, false}, {6, 1, 1, false}, {7, 7, 7, false}, {7, 1, 1, true}};
    PlayerData.isGuest = true;
    Preferences& preferences = Platform::Current().preferences;
    for (const auto& [days, firstBefore, firstAfter, isSecondShown] : cases) {
        PlayerData.accountDays = days;
        if (firstBefore) preferences.SetInt("CreateAccount_1", firstBefore);
        EnterHome();
        EXPECT_EQ(preferences.GetInt("CreateAccount_1"), firstAfter) << days;
        EXPECT_EQ(preferences.HasKey("CreateAccount_2"), isSecondShown) << days;
    }
}

TEST_F(StartPromptsTest, ASpecialOfferWaitsForLevelFive) {
    StaticData.specialOfferIdToOpenOnHome = "7";
    for (const auto& [level, waiting] : {std::pair{4, "7"}, {5, ""}}) {
        PlayerData.level = level;
        EnterHome();
        EXPECT_EQ(StaticData.specialOfferIdToOpenOnHome, waiting);
    }
}

TEST_F(StartPromptsTest, APushMessageLeadsOnlyToAPlayersScene) {
    Write("Scenes/ChatTest", "<Node/>");
    Write("Scenes/Garden", "<Node/>");
    // ChatTest has a scene file and is still refused, so a file alone does not make a target
    // valid. A refused target is cleared as well.
    for (const std::string target : {"ChatTest", "Nowhere", "../Kit/Pin", "Garden"}) {
        StaticData.NotificationClicksAction = target;
        EnterHome();
        RunFor(3);
        EXPECT_EQ(Scenes::Current().ActiveName(), target == "Garden" ? target : "Home");
        EXPECT_EQ(StaticData.NotificationClicksAction, "");
    }
}

} // namespace
} // namespace velmora
