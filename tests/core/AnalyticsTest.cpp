/*
 * Checks which receivers get an analytics event and what ends up in a crash report. Events go
 * through the static AnalyticsManager to the fake platform, which records them with their
 * receiver; failed requests reach the same platform as reports. The tests change the manager's
 * static switches directly.
 */
#include <gmock/gmock.h>

#include "base/Strings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/state/PlayerData.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using testing::Contains;
using testing::ElementsAre;

class AnalyticsTest : public CoreTest {
protected:
    std::vector<std::string> EventsOf(std::string_view receiver) const {
        std::vector<std::string> names;
        for (const Json& event : platform.AnalyticsEvents()) {
            // Receivers are compared without regard to case, so the tests need not follow the
            // spelling used by the sender.
            if (EqualsIgnoringCase(event["receiver"].Text(), receiver)) names.push_back(event["event"].Text());
        }
        return names;
    }
};

TEST_F(AnalyticsTest, OnlyTheServiceWaitsUntilItIsReady) {
    AnalyticsManager::LogLevelUpEvent(4);
    AnalyticsManager::AnalyticsServiceInitialized = true;
    AnalyticsManager::LogLevelUpEvent(5);
    AnalyticsManager::LogTutorialEvent("CreateLady");
    // Nothing of level 4 appears here: an event logged before the service is ready is lost to it
    // and not sent later. The engine and the attribution receiver do not wait and get it at once.
    EXPECT_THAT(EventsOf("service"),
                ElementsAre("LevelUp_5", "level_up", "Tutorial_1_CreateLady", "Tutorial_CreateLady"));
    EXPECT_THAT(EventsOf("engine"), Contains("LevelUp_4"));
    EXPECT_THAT(EventsOf("attribution"), ElementsAre("af_level", "af_level", "level_5"));
}

TEST_F(AnalyticsTest, SwitchSilencesEventsButNotErrors) {
    AnalyticsManager::AnalyticsServiceInitialized = true;
    AnalyticsManager::ShouldLogAnalytics = false;
    AnalyticsManager::LogSuccessfullPurchase(1.99, "EUR", "pack1");
    PlayerData.token = "secret";
    WebCom::instance->Request("slow");
    Fail("slow", HttpResponse::State::TimedOut);

    EXPECT_TRUE(platform.AnalyticsEvents().empty());
    // The switch is still off, yet the timeout is reported, since errors do not pass through it.
    const Json report = platform.CrashReportsMade().at(0);
    EXPECT_EQ(report["keys"]["timeout_url"].Text(), "slow");
    EXPECT_THAT(report.Serialize(), testing::Not(testing::HasSubstr("secret")));
}

TEST_F(AnalyticsTest, ATokenInAnAddressIsSentButNeverReported) {
    AnalyticsManager::AnalyticsServiceInitialized = true;
    WebCom::instance->TextureRequest(owner, WebCom::API_URL + "picture&token=secret&room=1", [](const SpritePtr&) {});
    Fail("picture&token=secret&room=1", HttpResponse::State::TimedOut);

    const std::string report = platform.CrashReportsMade().at(0).Serialize();
    // Only the token's value is cut out; its name and the fields after it stay, so the address can
    // still be recognised in the report.
    EXPECT_THAT(report, testing::HasSubstr("picture&token=&room=1"));
    EXPECT_THAT(report, testing::Not(testing::HasSubstr("secret")));
}

TEST_F(AnalyticsTest, PlayedTimeRoundsHalvesToEven) {
    platform.preferences.SetInt("played_time", 100);
    clock.Advance(10.5);
    // The stored 100 seconds and the 10.5 of this session make 110.5, which goes down to the even
    // 110. One second more makes 111.5, which goes up to the even 112, so plain rounding of halves
    // upwards would fail the first check.
    EXPECT_EQ(AnalyticsManager::GetPlayedTime(), 110);
    clock.Advance(1);
    EXPECT_EQ(AnalyticsManager::GetPlayedTime(), 112);
}

TEST_F(AnalyticsTest, InstallSourceIsReportedOnceItIsKnown) {
    PlayerData.playerId = "12";
    AnalyticsManager::SetPlayerID("int_12");
    // No source is known yet, so nothing is sent. The second call with the same id does send it,
    // so the first must not mark the report as done.
    EXPECT_TRUE(http.sent.empty());

    platform.attribution.onConversionData(R"({"source_id":44})");
    AnalyticsManager::SetPlayerID("int_12");
    EXPECT_EQ(http.Waiting("player/log/source/id").Field("source_id"), "44");
}

} // namespace
} // namespace velmora
