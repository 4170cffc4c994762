/*
 * Checks the event state shared by scenes and the popup: the table from event id to type, the
 * event last opened, the free-try badges, and how answers and waits are read and written. Most
 * cases set StaticData or feed parsed JSON and look at the state afterwards, without stepping
 * frames. Opening an event records its id and time, adopting reads them back for a scene of a
 * given type, and the type table decides whether that event still runs.
 */
#include "base/Strings.h"
#include "core/state/EventsData.h"
#include "core/state/StaticData.h"
#include "core/text/Utilities.h"
#include "events/model/EventScene.h"
#include "events/popup/EventsPopupController.h"
#include "events/popup/EventsPopupData.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class EventsModel : public ShellTest {
protected:
    void Badges(const char* list) { EventsPopupController::PopulateEventsNotification(Json::Parse(list)); }
};

TEST_F(EventsModel, AnEventSceneTakesOnlyAnEventOfItsOwnType) {
    // Id 7 is listed twice, and its first type stays.
    EventsState::ReadEventTypes(Json::Parse(R"({"a":{"id":7,"type":"map"},"b":{"id":7,"type":"dice2"},
                                                "c":{"id":8,"type":"dice2"}})"));
    EXPECT_EQ(StaticData.eventIdToType.at("7"), "map");
    // Event 7 is a map and is adopted, 8 is of another type, and 9 is not in the table at all.
    for (const auto& [current, adopted] : {std::pair{"7", true}, {"8", false}, {"9", false}}) {
        StaticData.currentEventId = current;
        EXPECT_EQ(EventScene::Adopt("map").has_value(), adopted) << current;
    }
    // Reading replaces the whole table instead of adding to it, so an empty answer clears the
    // earlier ids.
    EventsState::ReadEventTypes(Json::Parse("{}"));
    EXPECT_TRUE(StaticData.eventIdToType.empty());
}

TEST_F(EventsModel, OpeningAnEventHandsItsSceneTheIdAndTime) {
    // Open reports by its result whether the type can be opened, so a caller must look at it
    // before leaving for a scene.
    EXPECT_FALSE(EventScene::Open("5", "christmascalendar", 60));
    EXPECT_TRUE(EventScene::Open("5", "map", 60));
    EXPECT_EQ(StaticData.currentEventId, "5");
    EXPECT_EQ(StaticData.timeLeftOfLastOpenedEvent, 60);
}

TEST_F(EventsModel, BackToAnEventSceneAfterAnotherEventFindsItsOwnEventWhileItRuns) {
    StaticData.eventIdToType = {{"13", "levelsandlives"}, {"14", "blocks3"}};
    EXPECT_TRUE(EventScene::Open("13", "levelsandlives", 100));
    EXPECT_TRUE(EventScene::Open("14", "blocks3", 60));
    // The last opened event is 14, yet asking by type finds 13 again and also brings its 100
    // seconds back in place of the 60.
    EXPECT_EQ(EventScene::Adopt("levelsandlives"), "13");
    EXPECT_EQ(StaticData.timeLeftOfLastOpenedEvent, 100);
    EXPECT_EQ(EventScene::Adopt("blocks3"), "14");

    // The table is what counts here: the remembered opening of 13 is not enough once its id is
    // gone.
    StaticData.eventIdToType.erase("13");
    EXPECT_FALSE(EventScene::Adopt("levelsandlives")) << "an event that the list no longer holds is over";
}

TEST_F(EventsModel, AGameClearsItsFreeTryAndTheFlagFollowsTheWholeTable) {
    Badges(R"([{"event_id":"1","has_free_try":true},{"event_id":"2","has_free_try":true,"type":"lucky-cards"}])");
    EXPECT_TRUE(EventsData.HasFreeTry("2", EventNotificationData::NotificationType::LuckyCards));
    // A badge is kept per id and kind, so the same id under another kind has none.
    EXPECT_FALSE(EventsData.HasFreeTry("2", EventNotificationData::NotificationType::Event));

    EventsPopupController::UpdateEventNotification("1", false);
    // Event 2 still has its free try, so the shared flag must stay on until that one is cleared
    // too.
    EXPECT_TRUE(StaticData.hasAnyEventFreeTry);
    EventsPopupController::UpdateEventNotification("2", false);
    EXPECT_FALSE(StaticData.hasAnyEventFreeTry);

    // The flag is set by hand while no badge is left. Recounting the table would turn it off, so
    // its staying on shows that an unknown id returns early.
    StaticData.hasAnyEventFreeTry = true;
    EventsPopupController::UpdateEventNotification("3", false);
    EXPECT_TRUE(StaticData.hasAnyEventFreeTry) << "an unknown id changes nothing";
}

TEST_F(EventsModel, RecordsReadTheAnswersForms) {
    // The id comes as a number and is kept as text, while the time comes as text with a decimal
    // part and ends up as whole seconds.
    const auto event = EventsPopupEventData::Parse(
        Json::Parse(R"({"id":4,"type":"map","title":"Isles","time_left":"3600.0","has_nft":true})"));
    EXPECT_EQ(event.id, "4");
    EXPECT_EQ(event.timeLeft, 3600);
    EXPECT_TRUE(event.hasNFT);
}

TEST_F(EventsModel, WaitsAreWrittenInTheirTwoLargestUnits) {
    // No translations are loaded, so the units come out as their keys; stripping the common parts
    // leaves short text to compare.
    const auto shortForm = [](int seconds) {
        return Replace(Replace(Utilities::ShortRemainingTime(seconds), "global_time_", ""), "_short", "");
    };
    for (const auto& [seconds, text] : {std::pair{90, "1minutes 30seconds"},
                                        {59, "59seconds"},
                                        {93784, "1days 2hours"},
                                        {3720, "1hours 2minutes"},
                                        {-5, "0seconds"}})
        EXPECT_EQ(shortForm(seconds), text) << seconds;
    // This wait arrives as text, may use a decimal comma, and keeps a zero second unit: 3600
    // seconds give 1 hour and 0 minutes. The two leading spaces belong to the result.
    for (const auto& [after, wait] :
         {std::pair{"90", "  1 minutes 30 seconds"}, {"59", "  59 seconds"}, {"3600,0", "  1 hours 0 minutes"}})
        EXPECT_EQ(Replace(EarlyUnlockWait(after), "global_time_", ""), wait) << after;
}

} // namespace
} // namespace velmora
