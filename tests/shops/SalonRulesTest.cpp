/*
 * Checks the salon's rules as plain functions, without an engine: which categories a person is
 * offered, in what order items and colours are listed, and which fields are sent when a look is
 * saved. Small helpers build features and parse a fixed server answer, and the results are
 * flattened into short strings, so that one comparison covers both contents and order.
 */
#include "shops/salon/rules/SalonRules.h"

#include <gtest/gtest.h>

#include "shops/salon/rules/SalonCategories.h"

namespace velmora {
namespace {

using enum AppearanceType;

// The colour is 1 unless given, which is why the lips in the last test are saved with colour 1.
AppearancePtr Feature(AppearanceType type, std::string num, uint8_t color = 1) {
    auto item = std::make_shared<HumanAppearance>();
    item->appearanceType = type;
    item->num = std::move(num);
    item->selectedColor.id = color;
    return item;
}

SalonCategories CategoriesFor(bool isBoy, const std::string& appearance = "{}") {
    const std::string types = R"("appearance_types": {
        "44": {"category_name": "beard"}, "6": {"category_name": "breasts"}, "8": {"category_name": "eyelashes"},
        "16": {"category_name": "tattoo", "beauty_salon_type_name_tag": "Chest"}, "14": {"category_name": "tattoo"},
        "28": {"category_name": "henna"}, "13": {"category_name": "mole"}, "5": {"category_name": "hair"}},
        "subcategories_options": {"5": {"isNew": "True"}, "14": {"isNew": true}},
        "subcategories_notifications": {"8": true, "28": "true"})";
    return SalonCategories::Parse(
        Json::Parse("{" + types + R"(, "model_appearance": {"appearance": )" + appearance + "}}"), isBoy);
}

/// Their keys, with a star on those that have something new.
std::string Listed(const SalonCategories& categories) {
    std::string text;
    // Categories keep the order of the answer. Hair is starred for the text "True", while 14,
    // whose isNew is a bare true, gets no star.
    for (const CategoryItemData& each : categories.categoriesData) text += each.id + (each.hasNewItems ? "* " : " ");
    return text;
}

TEST(SalonCategories, ListsWhatSuitsThePerson) {
    EXPECT_EQ(Listed(CategoriesFor(true)), "44 14 5* ");
    EXPECT_EQ(Listed(CategoriesFor(false)), "8* 14 27 5* ");
    // Type 6 is listed only because the lady's appearance already has a feature of that type.
    EXPECT_EQ(Listed(CategoriesFor(false, R"({"x": {"type": "6"}})")), "6 8* 14 27 5* ");
}

TEST(SalonCategories, GathersTypesUnderTheFirstOneListed) {
    const SalonCategories categories = CategoriesFor(false);
    // The name comes from type 16, listed before 14 in the answer, although the category's key is
    // 14.
    EXPECT_EQ(categories.categoriesData.at(1).translatedName, "Chest");
    EXPECT_EQ(categories.MainTypeOf(TattooBodyTop), TattooHead);
    // A beard is not listed for a lady, so it has no main type.
    EXPECT_EQ(categories.MainTypeOf(Beard), None);
}

TEST(SalonRules, LimitedItemsLeadInTheOppositeOrder) {
    std::vector<AppearancePtr> items;
    for (const char* num : {"1", "2", "3", "4", "5"}) items.push_back(Feature(Hair, num));
    items[1]->isLimitedNew = items[3]->isLimitedNew = true;

    // Items 2 and 4 are limited. For hair they lead reversed, 4 2, and the rest keep their order,
    // 1 3 5; for a tan they lead as given, 2 4, and the rest are reversed, 5 3 1.
    for (const auto& [mainType, expected] : {std::pair{Hair, "42135"}, {Tan, "24531"}}) {
        std::string order;
        for (const AppearancePtr& item : InListOrder(items, mainType)) order += item->num;
        EXPECT_EQ(order, expected);
    }
}

TEST(SalonRules, ExtensionsAreOfferedInHerHairColourFirst) {
    HumanAppearance item;
    item.availableColors = {{.id = 1}, {.id = 2}, {.id = 3}};
    const AppearanceMap look{{Hair, Feature(Hair, "1", 3)}, {Extensions, Feature(Extensions, "1", 2)}};

    // Her hair has colour 3, so it moves to the front and 2 stays last; merely swapping 1 and 3
    // would leave 1 at the back. The colour of the extensions she wears has no say.
    EXPECT_EQ(OfferedColors(item, Extensions, look).front().id, 3);
    EXPECT_EQ(OfferedColors(item, Extensions, look).back().id, 2);
    EXPECT_EQ(OfferedColors(item, Rouge, look).front().id, 1);
}

TEST(SalonRules, OnlyALadysEyesAndLipsAreSavedWithASize) {
    const AppearanceMap look{{Hair, Feature(Hair, "7", 12)}, {Lips, Feature(Lips, "2")}};
    // The map is const but holds shared pointers, so the feature itself can still be changed.
    look.at(Lips)->lipsSize = "2";
    const auto sent = [&look](bool isBoy) {
        std::string text;
        // Drops the first ten characters of each name, the part before the index, to keep the
        // expected text short.
        for (const auto& [name, value] : SaveFields(look, isBoy)) text += name.substr(10) + value;
        return text;
    };

    const std::string common = "[0][type]5[0][num]7[0][color]12[1][type]2[1][num]2[1][color]1";
    EXPECT_EQ(sent(true), common);
    EXPECT_EQ(sent(false), common + "[1][size]2");
}

} // namespace
} // namespace velmora
