/*
 * Checks when a rewarded video can be watched and where the server's answer to a watched one goes.
 * Limits are fed straight to the manager as records, while `Watch` shows a video and answers its
 * request.
 */
#include "StoreTest.h"
#include "store/videos/AdsManager.h"

namespace velmora {
namespace {

using enum AdRewardsType;

class VideosTest : public StoreTest {
protected:
    void Watch(AdRewardsType kind, const std::string& answer) {
        PlayerData.isFirstAdConsentShown = true;
        ads.ShowRewardedVideo(kind, {&owner, [this](bool success) { outcomes.push_back(success); }});
        Step(4);
        Answer("ads/watched", answer);
    }

    AdsManager& ads = *AdsManager::instance;
    std::vector<bool> outcomes;
};

TEST_F(VideosTest, OnlyDollarsAndDustAreCountedBeforeTheyCoolDown) {
    const auto record = [](const char* type, int watches) {
        return Json::Object{
            {"type", type}, {"maximum_watches", 3}, {"total_watches", watches}, {"cooldown", 60}, {"watched_at", kNow}};
    };
    // All four were just watched. Dollars, at 2 of 3, remain available, and dust, at 3 of 3,
    // waits. Blue energy waits after its first, as its watches are not counted. The broken record
    // must not spoil the others.
    const Json::Object records{{"1", record("dollars", 2)},
                               {"2", record("emerald-dust", 3)},
                               {"3", "broken"},
                               {"4", record("energy-blue", 1)}};
    ads.OnGetAdsDataDone(Json::Object{{"lady_ads", records}});
    EXPECT_TRUE(ads.CanWatchAd(dollars));
    EXPECT_TRUE(ads.CanWatchAd(ArenaEnergy));
    EXPECT_EQ(ads.TimeToNextWatch(EmeraldDust), 60);

    clock.Advance(60);
    // The limit is exclusive: at exactly 60 seconds the video still waits.
    EXPECT_FALSE(ads.CanWatchAd(BeautyPageantEnergy));
    clock.Advance(1);
    EXPECT_TRUE(ads.CanWatchAd(BeautyPageantEnergy));
}

TEST_F(VideosTest, ARefusalSetsTheCoolDownAndTheWheelGetsItsOwnAnswer) {
    Watch(diamonds, R"({"status":"0","cooldown":"500"})");
    EXPECT_EQ(ads.TimeToNextWatch(diamonds), 500);

    int prize = 0;
    ads.OnAdWatchedAction = {&owner, [&](const Json& answer) { prize = answer.TryGetInt("prize"); }};
    Watch(dailywheelspin, R"({"status":"1","prize":4})");
    EXPECT_EQ(prize, 4);
    // Only the refused video reaches this callback; the wheel's answer went to `OnAdWatchedAction`
    // instead.
    EXPECT_EQ(outcomes, std::vector{false});
}

} // namespace
} // namespace velmora
