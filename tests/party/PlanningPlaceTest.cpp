/*
 * Checks how the rent-a-place step reads an offer into sorted places and writes a promotion's
 * remaining time, with literal JSON and plain numbers as input.
 */
#include "party/planning/steps/PartyPlanningStepRentPlace.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

using Place = PartyPlanningStepRentPlace;
using PlanningPlaceTest = CoreTest;

TEST_F(PlanningPlaceTest, PlacesAreOrderedBySizeInBothFormsOfOffer) {
    // As text the keys would sort to 100, 25, 50, so the expected 25, 50, 100 needs a comparison
    // by number. The key "hall" is no number, and its record is dropped although it has a price.
    const Json offer = Json::Parse(R"({
        "100": {"prices": {"2": "900", "3": "90"}, "cross-prices": {"2": "1200"}},
        "25": {"prices": {"2": "150"}},
        "50": ["300", "3"],
        "hall": {"prices": {"2": "1"}}
    })");
    const std::vector<Place::PlaceData> places = Place::ReadPlaces(offer);
    ASSERT_EQ(places.size(), 3u);
    EXPECT_EQ(places[0].key, "25");
    EXPECT_EQ(places[1].key, "50");
    EXPECT_EQ(places[2].key, "100");
    // The short form is one price, in its currency.
    EXPECT_EQ(places[1].prices, (std::map<std::string, int>{{"3", 300}}));
    EXPECT_FALSE(places[1].oldPrices);
    ASSERT_TRUE(places[2].oldPrices);
    // Old prices are held per currency: only "2" has a cross price, so "3" has no entry.
    EXPECT_EQ(places[2].oldPrices->at("2"), 1200);
    EXPECT_FALSE(places[2].oldPrices->contains("3"));
}

TEST_F(PlanningPlaceTest, AnOfferWithoutPlacesKeepsWhatWasShown) {
    for (const char* text : {R"({})", R"([])", R"("none")", R"(null)"})
        EXPECT_TRUE(Place::ReadPlaces(Json::Parse(text)).empty()) << text;
}

TEST_F(PlanningPlaceTest, APromotionUnderADayIsWrittenAsAClock) {
    // The hour is written only once there is one, and without a leading zero.
    EXPECT_EQ(Place::FormatPromoTime(3600), "1:00:00");
    EXPECT_EQ(Place::FormatPromoTime(59), "00:59");
}

} // namespace
} // namespace velmora
