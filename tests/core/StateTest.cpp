/*
 * Feeds JSON answers and clock movements into the core's global state and checks the fields,
 * stored preferences, cached data and ports that change. The two parse helpers of the fixture
 * stand in for the server, so no request is sent. PlayerData.Parse is the centre: besides its own
 * fields it fills those of the daily wheel, the tutorial, the promotions and the payment offer.
 * Several tests pin the order in which it reads keys, since that order decides which value wins
 * and what is left after an error.
 */
#include "core/net/eTagCache.h"
#include "core/ports/NotificationsPort.h"
#include "core/ports/TutorialPort.h"
#include "core/state/DailyWheelData.h"
#include "core/state/Deadline.h"
#include "core/state/EventsData.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerData.h"
#include "core/state/ServerTime.h"
#include "core/state/TutorialData.h"
#include "core/state/records/Price.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

class StateTest : public CoreTest {
protected:
    static void ParsePlayer(std::string_view json) { PlayerData.Parse(Json::Parse(json)); }
    static void ParseServer(std::string_view json) { ServerData.Parse(Json::Parse(json)); }
};

TEST_F(StateTest, ServerClockIgnoresTheDevicesTimeSettings) {
    clock.utcOffset = 7200;
    // Before the server has sent a time, the clock falls back to the device's local time, which is
    // Unix time plus the UTC offset.
    EXPECT_EQ(ServerTime::GetTime(), clock.UnixTime() + 7200);

    ServerTime::SetTime(1000);
    // The fraction is dropped: 1000 plus 10.9 reads as 1010. The changed offset and the day added
    // to the wall clock must not show, as time is counted from SetTime by elapsed seconds.
    clock.Advance(10.9);
    clock.utcOffset = -3600;
    clock.unixTimeAtStart += 86400;
    EXPECT_EQ(ServerTime::GetTime(), 1010);
    // GetDateTime takes the device's offset off again: 1010 - (-3600) = 4610.
    EXPECT_EQ(ServerTime::GetDateTime().time_since_epoch().count(), 1010 + 3600);
}

TEST_F(StateTest, ADeadlineRoundsUpAndNeverGoesBelowZero) {
    // Moves the clock off a whole second, so that rounding errors in the deadline would show.
    clock.Advance(0.1);
    const Deadline deadline = Deadline::In(60);
    EXPECT_EQ(deadline.SecondsLeft(), 60);
    clock.Advance(59.5);
    // Half a second is left and counts as 1, so a countdown reaches 0 no earlier than the deadline
    // itself.
    EXPECT_EQ(deadline.SecondsLeft(), 1);
    clock.Advance(10);
    EXPECT_TRUE(deadline.HasPassed());

    // Zero, negative and NaN durations have passed at once.
    for (const double seconds : {0.0, -5.0, std::nan("")}) EXPECT_TRUE(Deadline::In(seconds).HasPassed());
    // Far beyond what an integer can hold; the result must be limited and not wrap to a negative
    // number.
    EXPECT_GT(Deadline::In(1e300).SecondsLeft(), 0);
}

TEST_F(StateTest, PaymentPromotionExcludesItsBounds) {
    // Numbers may come as text, and the multiplier with a decimal comma: "1,5" is 1.5.
    ParseServer(R"({"payments_promo_starttime":"100","payments_promo_endtime":102,"payments_promo_multiplier":"1,5"})");
    EXPECT_EQ(ServerData.payment_promo_multiplier, 1.5f);
    for (const int now : {100, 101, 102}) {
        ServerTime::SetTime(now);
        // Both ends are exclusive, so of 100 to 102 just 101 is inside.
        EXPECT_EQ(ServerData.HavePaymentPromo(), now == 101);
    }
}

TEST_F(StateTest, OnlyAChangedCacheVersionClearsTheCache) {
    // Saved before a version has arrived. Neither the first version nor its repetition may clear
    // it; the change from "1" to "2" does.
    eTagCache::SaveDataToCache("key", "data");
    ParseServer(R"({"version":"bg","game_url":"http://game/","cache_version":"1"})");
    ParseServer(R"({"cache_version":"1"})");
    EXPECT_EQ(eTagCache::LoadCache("key"), "data");
    // Put together from game_url, the photos folder and the version.
    EXPECT_EQ(ServerData.lady_image_url, "http://game/photos/bg");

    ParseServer(R"({"cache_version":"2"})");
    EXPECT_FALSE(eTagCache::CheckIfCachedFileExists("key"));
}

TEST_F(StateTest, PlayerTakesOnlyTheKeysPresentAndTheLaterOfTwoWins) {
    PlayerData.emeralds = 7;
    // Remaining times are stored as moments on the game's clock, so with 5 seconds gone 30 becomes
    // 35 and 60 becomes 65. A time_left of 0 stays 0 and does not become 5.
    clock.Advance(5);
    // The order of reading decides, not the order in the text: fashion_points beats fp, and the
    // progress of level_data beats that of next_level, although both losers stand later. The
    // unreadable account_days does not stop the parse.
    ParsePlayer(R"({"credits":"3","fashion_points":2,"fp":1,"account_days":"x","is_guest":"1",
        "level_data":{"progress":"42,5"},"next_level":{"progress":1,"remaining_exp_to_level":9},
        "energy_arena":{"lady_energy":1,"max_energy":20,"max_allowed_energy_owned":50,"time_left":30},
        "energy_pageant":{"lady_energy":10,"max_energy":10,"max_allowed_energy_owned":60,"time_left":0},
        "daily_wheel":{"has_active_wheel_spin":true,"reset_daily_wheel_time_left":"60"}})");
    EXPECT_EQ(PlayerData.emeralds, 7);
    // The key credits fills diamonds.
    EXPECT_EQ(PlayerData.diamonds, 3);
    EXPECT_EQ(PlayerData.fashionPoints, 2);
    EXPECT_EQ(PlayerData.levelProgress, 42.5f);
    EXPECT_EQ(PlayerData.remainingExp, 9);
    EXPECT_EQ(PlayerData.arenaEnergyTimeLeft, 35);
    EXPECT_EQ(PlayerData.beauty_pageant_energy_time, 0);
    EXPECT_EQ(DailyWheelData.timeToResetWheel, 65);
    EXPECT_EQ(platform.preferences.GetString("isGuestAccount"), "1");
}

TEST_F(StateTest, MalformedValueEndsTheParseThere) {
    // Here dollars is read before credits and emeralds after it. The error takes nothing back, so
    // the 5 dollars stay and the emeralds are never reached.
    EXPECT_THROW(ParsePlayer(R"({"dollars":5,"credits":"many","emeralds":6})"), JsonError);
    EXPECT_EQ(PlayerData.dollars, 5);
    EXPECT_EQ(PlayerData.emeralds, 0);
    // Each value has a shape the parser cannot use, such as a list for an object or a number for
    // an object. The last gives a season status without the season's data.
    for (const char* answer : {R"({"energy_arena":[]})", R"({"level_data":3})", R"({"active_tutorial":"1"})",
                               R"({"daily_quests_data":{}})", R"({"fashion_season_data":{"status":1}})"}) {
        EXPECT_THROW(ParsePlayer(answer), JsonError) << answer;
    }
}

TEST_F(StateTest, EveryParseReschedulesTheEnergyNotifications) {
    struct : NotificationsPort {
        void ScheduleForFullEnergy() override { calls += "arena "; }
        void ScheduleForFullPageantEnergy() override { calls += "pageant"; }
        std::string calls;
    } notifications;
    Ports::notifications.Bind(owner, notifications);
    // An answer without a single key is enough to schedule both, the arena first.
    ParsePlayer("{}");
    EXPECT_EQ(notifications.calls, "arena pageant");
}

TEST_F(StateTest, EmptyGuildEndsTheMembershipAndKeepsItsId) {
    ParsePlayer(R"({"guild":{"id":4,"role":"president"}})");
    EXPECT_TRUE(PlayerData.isInGuild);
    // The server's way to say "no guild" is an empty list. It clears the flag and leaves the id
    // from the earlier answer.
    ParsePlayer(R"({"guild":[]})");
    EXPECT_FALSE(PlayerData.isInGuild);
    EXPECT_EQ(PlayerData.guildId, "4");
}

TEST_F(StateTest, FirstVisitsAreKeptForEachLady) {
    PlayerData.lady_id = 12;
    // The answer below does not mention the gallery, and this flag must turn false: inside
    // feature_quests_completed a missing key counts as not completed, unlike a missing key at the
    // top level.
    TutorialData.isGalleryFirstVisited = true;
    ParsePlayer(R"({"feature_quests_completed":{"events":"TRUE","podium":true}})");
    EXPECT_TRUE(TutorialData.isEventsFirstVisited);
    EXPECT_FALSE(TutorialData.isGalleryFirstVisited);
    // The preference key starts with the lady's id, which keeps the flags of several ladies on one
    // device apart.
    EXPECT_EQ(platform.preferences.GetInt("12_isPodiumFirstVisited"), 1);

    // Lady 13 has nothing stored and must not inherit the flag in memory; going back to 12 reads
    // it from the preferences again.
    for (const int lady : {13, 12}) {
        PlayerData.lady_id = lady;
        PlayerData.LoadVisitedLocations();
        EXPECT_EQ(PlayerData.isPodiumFirstVisited, lady == 12);
    }
}

TEST_F(StateTest, PromotionsWaitForTheTutorialAndCountFromTheOldClock) {
    ServerTime::SetTime(1000);
    TutorialData.isEnabled = true;
    // A promotion that arrives while the tutorial is enabled is dropped.
    ParsePlayer(R"({"arena_active_promotion":{"time_left":50}})");
    EXPECT_FALSE(StaticData.isArenaBlackFridayPromoActive);

    TutorialData.isEnabled = false;
    // The promotions are read before server_time takes effect, so the end is 1000 + 50 = 1050 and
    // not 5050.
    ParsePlayer(
        R"({"server_time":5000,"arena_active_promotion":{"time_left":50},"pageant_active_promotion":{"time_left":0}})");
    EXPECT_TRUE(StaticData.isArenaBlackFridayPromoActive);
    EXPECT_EQ(StaticData.arenaBlackFridayPromoEndTime, 1050);
    EXPECT_FALSE(StaticData.isPageantBlackFridayPromoActive);
}

TEST_F(StateTest, SeasonCountsAsNewOnlyOnce) {
    ParsePlayer(R"({"fashion_season_data":{"status":"0"}})");
    EXPECT_FALSE(PlayerData.hasActiveFashionSeason);

    const char* season =
        R"({"fashion_season_data":{"season_id":3,"season_chests_data":{"next_chest_requirements":{"next_chest_progress":80}}}})";
    ParsePlayer(season);
    EXPECT_FALSE(PlayerData.hasOpenedCurrentSeason);
    EXPECT_EQ(PlayerData.fashionSeasonNextGoal, 80);
    // Stands for the player opening the season. Parsing the same season again must not make it
    // new.
    PlayerData.hasOpenedCurrentSeason = true;
    ParsePlayer(season);
    EXPECT_TRUE(PlayerData.hasOpenedCurrentSeason);
}

TEST_F(StateTest, ClearingEndsTheLoginAndKeepsTheRest) {
    ParsePlayer(R"({"level":9,"dollars":5,"emerald_dust":3,"guild":{"id":4},"payments_promo_endtime":7})");
    StaticData.ValidationPush("Home");
    // After Home and Login the timeline holds one entry, not two.
    StaticData.ValidationPush("Login");
    StaticData.currentEventId = "8";
    EXPECT_EQ(StaticData.scenesTimeline.size(), 1u);

    PlayerData.Clear();
    StaticData.Clear();
    EXPECT_EQ(PlayerData.level, 0);
    EXPECT_EQ(PlayerData.dollars, 0);
    // PlayerData.Parse wrote this field of ServerData, so clearing has to reach it as well.
    EXPECT_EQ(ServerData.payment_promo_end, 0);
    // Popping an empty timeline gives an empty text.
    EXPECT_EQ(StaticData.ValidationPop(), "");
    EXPECT_EQ(PlayerData.emeraldDust, 3);
    EXPECT_EQ(PlayerData.guildId, "4");
    EXPECT_EQ(StaticData.currentEventId, "8");
}

TEST_F(StateTest, NotificationSetsThePendingAction) {
    // An eventId without a notifId is ignored.
    StaticData.OnNotificationSelectedGetCustomData(R"({"eventId":"1"})");
    EXPECT_EQ(StaticData.currentEventId, "");
    StaticData.OnNotificationSelectedGetCustomData(R"({"notifId":17})");
    StaticData.OnNotificationSelectedGetCustomData(R"({"notifId":"4","eventId":"2"})");
    EXPECT_EQ(StaticData.NotificationClicksAction, "vip_shop");
    EXPECT_EQ(StaticData.currentEventId, "2");
}

TEST_F(StateTest, EventBadgesFollowTheLatestList) {
    // The second event has no has_free_try, which counts as none, but it still gets its entry.
    EventsData.PopulateEventsNotification(Json::Parse(R"([{"event_id":1,"has_free_try":true},{"event_id":2}])"));
    EXPECT_EQ(EventsData.EventsNotificationsDictionary.size(), 2u);
    EXPECT_TRUE(StaticData.hasAnyEventFreeTry);
    // The server may send false in place of a list; that empties the table and lowers the badge.
    EventsData.PopulateEventsNotification(false);
    EXPECT_TRUE(EventsData.EventsNotificationsDictionary.empty());
    EXPECT_FALSE(StaticData.hasAnyEventFreeTry);
}

TEST_F(StateTest, AFreeTryThatIsUsedUpClearsTheBadgeOnlyWhenNoneIsLeft) {
    EventsData.PopulateEventsNotification(Json::Parse(
        R"([{"event_id":"101","has_free_try":true,"type":"lucky-cards"},{"event_id":"7","has_free_try":true}])"));
    EventsData.UpdateEventNotification("101", false);
    // at() would throw if the entry had been removed: a used try changes the flag and keeps the
    // entry.
    EXPECT_FALSE(EventsData.EventsNotificationsDictionary.at("101").hasFreeTry);
    EXPECT_TRUE(StaticData.hasAnyEventFreeTry);
    EventsData.UpdateEventNotification("7", false);
    EXPECT_FALSE(StaticData.hasAnyEventFreeTry);
    EventsData.UpdateEventNotification("8", true);
    EXPECT_FALSE(StaticData.hasAnyEventFreeTry) << "an id that the table does not hold changes nothing";
    EXPECT_FALSE(EventsData.EventsNotificationsDictionary.contains("8"));
}

TEST_F(StateTest, DiamondsStandInForMissingEmeralds) {
    PlayerData.emeralds = 4;
    PlayerData.diamonds = 5;
    // The price is 10 emeralds with 4 at hand, so 6 diamonds have to fill the gap. The player has
    // 5, which leaves 1 missing.
    const Price price = Price::Parse(Json::Parse(R"({"currency":"2","amount":"10"})"));
    EXPECT_EQ(price.DiamondsForEmeralds(), 6);
    EXPECT_EQ(price.Missing(), 1);
    // Credits are paid from diamonds, and a price equal to the 5 owned is affordable.
    EXPECT_TRUE((Price{ParseResource("Credits"), 5}.IsAffordable()));
    EXPECT_EQ(ParseResource("99"), Resource::None);
}

TEST_F(StateTest, TutorialRunsUpToTheDailyTasks) {
    // The text "False" means that no quest is running. The quest data is read nevertheless, and
    // the starting emeralds come from the init_reward in it.
    TutorialData.Parse(Json::Parse(R"({"current_quest":"False","all_quests_data":{
        "9":{"id":200084,"score":3,"init_reward":{"credits":10,"emeralds":20}},"2":{"id":200089},"5":{"id":200090}}})"));
    EXPECT_FALSE(TutorialData.isEnabled);
    EXPECT_EQ(TutorialData.startingEmeralds, 20);

    // The step 200090 ends the tutorial. An id that is not among the quests, such as 1, still
    // counts as a running one.
    for (const auto& [step, isEnabled] : {std::pair{200084, true}, {200089, true}, {200090, false}, {1, true}}) {
        TutorialData.Parse(Json::Object{{"current_quest", Json::Object{{"id", step}}}});
        EXPECT_EQ(TutorialData.isEnabled, isEnabled) << step;
    }

    TutorialData.isEventsFirstVisited = TutorialData.isDailyWheelSpun = true;
    // Resets the running state but keeps the first visits and the steps already loaded.
    TutorialData.SetDefaults();
    EXPECT_FALSE(TutorialData.isEnabled || TutorialData.isDailyWheelSpun);
    EXPECT_TRUE(TutorialData.isEventsFirstVisited);
    EXPECT_EQ(TutorialData.mainSteps.size(), 3u);
}

TEST_F(StateTest, TutorialHooksKeepToTheirSteps) {
    struct : TutorialPort {
        bool Exists() const override { return true; }
    } overlay;
    Ports::tutorial.Bind(owner, overlay);
    std::string heard;
    TutorialHooks& hooks = Ports::tutorialHooks;
    hooks.onMallItemSelected.action = {owner, [&] { heard += "m"; }};
    hooks.onWardrobeItemSelected.action = {owner, [&] { heard += "w"; }};
    const auto callBoth = [&] {
        hooks.onMallItemSelected();
        hooks.onWardrobeItemSelected();
        // Returns what ran and empties the record, so each check sees its own call alone.
        return std::exchange(heard, "");
    };

    EXPECT_EQ(callBoth(), "");
    // At this step the wardrobe hook runs even though the tutorial is not enabled; the mall hook
    // needs isEnabled.
    TutorialData.currentStep = TutorialMainStep::WardrobeFavoritesArchive;
    EXPECT_EQ(callBoth(), "w");
    TutorialData.isEnabled = true;
    EXPECT_EQ(callBoth(), "mw");
    // Renewing the owner ends the binding to the local overlay. The port can still be called
    // afterwards and answers false.
    owner.Renew();
    EXPECT_FALSE(Ports::tutorial->Exists());
}

} // namespace
} // namespace velmora
