/*
 * Checks wardrobe rules on plain values, with no scene loaded: the exchange of layers between two
 * garments, the order of categories, the choice of a pet and the names of outfits. Garment and
 * LayersOf translate between lists of numbers and garments, so the exchange table reads as indexes
 * before and after.
 */
#include <gtest/gtest.h>

#include "avatar/wardrobe/WardrobeAnswers.h"
#include "avatar/wardrobe/dressing/WornLayers.h"
#include "avatar/wardrobe/outfits/OutfitData.h"

namespace velmora {
namespace {

using Layers = std::vector<int>;

WearPtr Garment(const Layers& indexes, const std::string& concreteId = "1") {
    return std::make_shared<WearBase>(
        Json::Object{
            {"html_indexes", Json::List(indexes.begin(), indexes.end())}, {"color", "1"}, {"concrete_id", concreteId}},
        false);
}

// Leaves out the layers marked as fake, so a garment made from one index gives a list of one and
// compares directly with the table.
Layers LayersOf(const WearBase& item) {
    Layers layers;
    for (const LayerPtr& layer : item.modelItems) {
        if (!layer->isFakeIndex) layers.push_back(layer->zIndex);
    }
    return layers;
}

TEST(WornLayersTest, NeighboursChangePlacesWithoutCrossingTheBody) {
    // A garment with two layers on one side moves as a whole: 170 and 160 become 150 and 140. Next
    // to 110 the same shift of 60 would take 120 down to 60, behind the body, so 101 is expected
    // instead.
    const struct {
        Layers one, other, oneAfter, otherAfter;
    } cases[] = {
        {{150}, {170}, {170}, {150}},
        {{150}, {60}, {150}, {60}},
        {{150, 50}, {260, 60}, {260, 60}, {150, 50}},
        {{150, 50}, {170}, {170, 50}, {150}},
        {{150, 50}, {70}, {150, 70}, {50}},
        {{150, 50}, {170, 160}, {170, 50}, {150, 140}},
        {{110, 50}, {170, 120}, {170, 50}, {110, 101}},
        {{150, 100}, {170, 60}, {150, 100}, {170, 60}},
    };
    for (const auto& each : cases) {
        // Exchange changes both garments in place, so each direction starts from new ones. The
        // outcome must not depend on which garment is passed first.
        for (const bool isFirstMoved : {true, false}) {
            const WearPtr one = Garment(each.one);
            const WearPtr other = Garment(each.other);
            isFirstMoved ? WornLayers::Exchange(*one, *other) : WornLayers::Exchange(*other, *one);
            EXPECT_EQ(LayersOf(*one), each.oneAfter);
            EXPECT_EQ(LayersOf(*other), each.otherAfter);
        }
    }
}

// An offset is the index after the exchange less the one the garment was made with: 170 - 150 =
// 20, and 150 - 170 = -20.
TEST(WornLayersTest, AMoveIsPostedAsTheOffsetsOfBoth) {
    const std::vector<WearPtr> worn{Garment({150}, "7"), Garment({170}, "8")};
    WornLayers::Exchange(*worn[0], *worn[1]);
    std::string posted;
    for (const auto& [name, value] : WornLayers::Describe("items", worn)) posted += name + "=" + value + " ";
    EXPECT_EQ(posted, "items[0][id]=7 items[0][offset]=20 items[1][id]=8 items[1][offset]=-20 ");
}

// The entry without "cnt" appears in no list. The star on 9 shows that the later entry won, since
// the first has no "seen" and would count as seen. The text "False" works like the value false.
TEST(WardrobeAnswersTest, CategoriesFollowTheCharactersOrderUnknownOnesComeLastAndARepeatedOneIsReplaced) {
    const Json data = Json::Parse(R"({"a": {"id": "30", "cnt": 1}, "b": {"id": "1", "cnt": 0, "seen": "False"},
                                      "c": {"id": "9", "cnt": 2}, "d": {"id": "2"}, "e": {"id": "9", "cnt": 5,
                                      "seen": false}})");
    const auto order = [&](StoreType character) {
        std::string ids;
        for (const CategoryItemData& each : ParseWardrobeCategories(data, character))
            ids += each.id + (each.isSeen ? " " : "* ");
        return ids;
    };
    EXPECT_EQ(order(StoreType::Lady), "9* 1* 30 ");
    EXPECT_EQ(order(StoreType::Boy), "1* 9* 30 ");
    EXPECT_EQ(order(StoreType::Pet), "30 1* 9* ");
}

TEST(WardrobeAnswersTest, ThePetWithClothesInThisModeIsPreferred) {
    const Json both = Json::Parse(R"({"1": {"pet_id": "1", "has_clothes_in_archive": true},
                                      "2": {"pet_id": "2", "has_clothes_in_wardrobe": true}, "3": {"pet_id": "3"}})");
    EXPECT_EQ(ChoosePetWithClothes(both, false), "2");
    EXPECT_EQ(ChoosePetWithClothes(both, true), "1");

    const Json archived = Json::Parse(R"({"1": {"pet_id": "1", "has_clothes_in_archive": true},
                                          "2": {"pet_id": "2", "has_clothes_in_archive": true}})");
    // With the wanted flag on neither pet, the later of the two archived ones is expected.
    EXPECT_EQ(ChoosePetWithClothes(archived, false), "2");
    // The number 1 does not count as true here, so no pet is chosen.
    EXPECT_FALSE(ChoosePetWithClothes(Json::Parse(R"({"1": {"pet_id": "1", "has_clothes_in_wardrobe": 1}})"), false));
}

TEST(OutfitDataTest, NamesAreComparedInAnyCaseAndLimitedInLetters) {
    const OutfitData outfit{"1", "Soirée Party"};
    EXPECT_TRUE(outfit.Matches("AR"));
    EXPECT_FALSE(outfit.Matches("beach"));
    EXPECT_TRUE(outfit.IsNamed("SOIRÉE party"));
    EXPECT_FALSE(OutfitData::IsValidName(""));
    // Thirty letters but 31 bytes in UTF-8, so the limit has to count letters and not bytes.
    EXPECT_TRUE(OutfitData::IsValidName(std::string(29, 'a') + "é"));
    EXPECT_FALSE(OutfitData::IsValidName(std::string(31, 'a')));
}

} // namespace
} // namespace velmora
