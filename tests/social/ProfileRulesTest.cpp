/*
 * Checks social rules on plain values and JSON: which profile answers can be shown, how
 * descriptions, positions and long messages are written, how backgrounds are sorted, and how
 * trophies and abuse reasons are read. The profile cases share one complete answer, which a case
 * spoils by replacing some of its keys.
 */
#include <gtest/gtest.h>

#include "social/abuse/AbuseReasonChoice.h"
#include "social/abuse/AbuseReportController.h"
#include "social/gallery/camera/CameraItemData.h"
#include "social/profile/ProfileAnswer.h"
#include "social/profile/ProfileInfoView.h"

namespace velmora {
namespace {

// Starts from an answer that passes and overwrites whole top-level members with those of
// `changes`. Nested objects are not merged: {"podiums":{"weekly":null}} leaves `podiums` with that
// one key.
Json Profile(std::string_view changes = "{}") {
    Json answer = Json::Parse(R"({"player_id":"1104","lady_id":"2104","lady_name":"Zoë","lady_level":"19",
        "lady_image_url":"a","boyfriend_image_url":"","register_date":"2026-01-02 10:00:00","boyfriend":false,
        "pet":"True","pet_images":["p"],"cars_count":"0","guild_id":false,"arena_duels_total":"9","arena_duels_won":4,
        "arena_rank":"1","arena_division_name":"Bronze","arena_division_id":"2","beauty_pageant_duels":"3",
        "beauty_pageant_duels_won":"1","beauty_pageant_rank":"5","beauty_pageant_division_name":"Gold",
        "beauty_pageant_division_id":"14","podiums":{"weekly":null,"monthly":null,"apartment":null,"can_vote":null},
        "podium":{}})");
    Json::Object members = answer.Members();
    const Json parsed = Json::Parse(changes);
    for (const auto& [key, value] : parsed.Members()) members[key] = value;
    return Json(std::move(members));
}

TEST(ProfileAnswer, OnlyAWholeProfileIsShown) {
    EXPECT_TRUE(IsShowableProfile(Profile()));
    const char* broken[] = {
        R"({"player_id":false})",
        R"({"arena_rank":"first"})",
        R"({"register_date":"soon"})",
        R"({"boyfriend":true})", // without his name
        R"({"guild_id":"7"})",   // without the club's keys
        R"({"podiums":{"weekly":null}})",
    };
    for (const char* change : broken) EXPECT_FALSE(IsShowableProfile(Profile(change))) << change;
    EXPECT_FALSE(IsShowableProfile(Json::Parse(R"({"status":"0","message":"No such lady"})")));
    EXPECT_FALSE(IsShowableProfile(Json::Parse("[]")));
}

TEST(ProfileAnswer, TheShortDescriptionGivesItsLastThreePlacesToTheDots) {
    // The length includes the dots where it can: 8 keeps five characters and adds three. Lengths
    // too small for that still keep their characters, so 2 gives "Ru...".
    EXPECT_EQ(FormatShortDescription("Runway first", 0), "...");
    EXPECT_EQ(FormatShortDescription("Runway first", 2), "Ru...");
    EXPECT_EQ(FormatShortDescription("Runway first", 8), "Runwa...");
    // Characters are counted, not bytes: each of these letters takes two bytes in UTF-8, so a byte
    // count would keep one letter instead of two.
    EXPECT_EQ(FormatShortDescription("ليلى تحب", 5), "لي...");
}

TEST(ProfileAnswer, ABackgroundsPlaceIsSentToTwoPlacesHalvesToEven) {
    // 0.125 is exact in binary, a true tie, and goes to the even 0.12. 0.675f is stored slightly
    // above 0.675, so it is no tie and goes up. A negative position is sent as 0.
    const std::pair<float, const char*> cases[] = {{0.125f, "0.12"}, {0.5f, "0.5"}, {-0.2f, "0"},
                                                   {0.004f, "0"},    {1, "1"},      {0.675f, "0.68"}};
    for (const auto& [position, sent] : cases) EXPECT_EQ(BackgroundPositionText(position), sent) << position;
}

TEST(Backgrounds, AnyUnlockedMarkOwnsAndOnlyTheLeadingOwnedAreSorted) {
    std::vector<CameraItemPtr> list;
    // The presence of `unlocked` makes an entry owned, even as false, "0" or null. Only 5 lacks
    // the key.
    for (const char* entry :
         {R"({"id":"3","unlocked":false})", R"({"id":"10","unlocked":"0"})", R"({"id":"7","unlocked":null})",
          R"({"id":"5","price":"40","currency":"2","min_level":"9"})", R"({"id":"12","unlocked":1})"}) {
        list.push_back(CameraItemData::ParseBackground(Json::Parse(entry)));
    }
    // Sorting ends at the first entry that is not owned: 3, 10 and 7 become 10, 7, 3 by number,
    // while 12 stays behind 5 although it is owned.
    SortBackgrounds(list);
    std::vector<std::string> ids;
    for (const CameraItemPtr& each : list) ids.push_back(each->id);
    EXPECT_EQ(ids, (std::vector<std::string>{"10", "7", "3", "5", "12"}));
    EXPECT_TRUE(list[2]->unlocked);
    EXPECT_FALSE(list[3]->unlocked);
    EXPECT_EQ(list[3]->currencyType, Resource::Emeralds);
    EXPECT_EQ(list[3]->minLevel, 9);
}

TEST(Trophies, OnlyAJsonTrueOrItsTextIsWon) {
    const auto places = ProfileInfoView::TrophyPlaces(Json::Parse(R"({"positions":{"1":true,"2":"true","3":"True"}})"));
    EXPECT_EQ(places, (std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {3, true}}));
    EXPECT_TRUE(ProfileInfoView::TrophyPlaces(Json::Parse("{}")).empty());
}

TEST(AbuseReport, AMessageIsShownToFiveHundredUnits) {
    EXPECT_EQ(AbuseReportController::ShortMessage(std::string(500, 'a')), std::string(500, 'a'));
    // Here the dots come on top of the limit, so 501 units become 503.
    EXPECT_EQ(AbuseReportController::ShortMessage(std::string(501, 'a')), std::string(500, 'a') + "...");
}

TEST(AbuseReasonChoice, AReasonIsWithdrawnByPressingItAgainOnlyWhereItWasGiven) {
    AbuseReasonChoice comment;
    comment.ChoosePart("2");
    EXPECT_TRUE(comment.ChooseReason("4").canSubmit);
    // Choosing the same part again keeps its reason, so the next press on 4 withdraws it.
    comment.ChoosePart("2");
    const auto withdrawn = comment.ChooseReason("4");
    EXPECT_TRUE(withdrawn.isWithdrawn);
    EXPECT_FALSE(withdrawn.canSubmit);

    AbuseReasonChoice profile(true);
    profile.ChoosePart("9");
    profile.ChooseReason("8");
    // Another part, without a reason of its own, takes the same reason rather than withdrawing the first part's.
    profile.ChoosePart("10");
    EXPECT_FALSE(profile.SelectedReason());
    EXPECT_FALSE(profile.ChooseReason("8").isWithdrawn);
    profile.ChoosePart("9");
    EXPECT_EQ(profile.SelectedReason(), "8");
    // Parts 9 and 10 both hold reason 8 by now. The press removes the entry of 9 alone, and the
    // one left for 10 still allows a report.
    const auto kept = profile.ChooseReason("8");
    EXPECT_TRUE(kept.isWithdrawn);
    EXPECT_TRUE(kept.canSubmit) << "her picture still has a reason";
    EXPECT_EQ(profile.Reasons().size(), 1u);
    EXPECT_EQ(profile.Reasons().at("10"), "8");
}

} // namespace
} // namespace velmora
