#include <gtest/gtest.h>

#include "Records.h"
#include "avatar/browsing/PetsShopList.h"
#include "avatar/browsing/WardrobeRowData.h"
#include "avatar/models/ClothesOrder.h"
#include "base/Strings.h"

namespace velmora {
namespace {

ItemBase Item(const char* json) {
    return {Json::Parse(json), true};
}

std::vector<int> ColorIds(const ItemBase& item) {
    std::vector<int> ids;
    for (const ItemColor& color : item.availableColors) ids.push_back(color.id);
    return ids;
}

TEST(Items, TheSelectedColourComesInManyShapes) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {R"({"color":{"color":3,"concrete_id":77}})", 3, "77"},
        {R"({"color":"5","concrete_id":"8"})", 5, "8"},
        {R"({"color":""})", 1, ""},
        {R"({"color":null})", 1, ""},
        {R"({})", 1, ""},
        {R"({"color":2,"data":{"color":4}})", 4, ""},
    };
    for (const auto& [json, id, concreteId] : cases) {
        EXPECT_EQ(Item(json).selectedColor.id, id) << json;
        EXPECT_EQ(Item(json).selectedColor.concreteId, concreteId) << json;
    }
}

TEST(Items, ShopDataIsReadLeniently) {
    EXPECT_TRUE(ColorIds(Item(R"({"colors":[""]})")).empty());
    ItemBase item = Item(R"({"colors":["7",{"color":2}],"new":"TRUE","is_new":true,"isNew":1,"is_bought_out":1})");
    EXPECT_TRUE(item.isSeen && item.isNewInMall && item.isNew && item.IsBoughtOut);
    EXPECT_FALSE(item.isLimitedNew);
    EXPECT_EQ(ColorIds(item), (std::vector{7, 2}));
    item.AddAvailableColor({.id = 4});
    item.AddAvailableColor({.id = 7});
    EXPECT_EQ(ColorIds(item), (std::vector{2, 4, 7}));
}

TEST(Items, MalformedRecordsThrow) {
    EXPECT_THROW(Item(R"({"color":256})"), JsonError);
    EXPECT_THROW(Garment("hat", ""), JsonError);
    EXPECT_THROW(Garment("hat", "120", R"(,"colors":[{"color":1}])"), JsonError);
    EXPECT_THROW(HumanAppearance(Json::Parse(R"({"type":1})"), false), JsonError);
}

TEST(Items, AnOffsetNeverTakesALayerAcrossTheBody) {
    const std::tuple<const char*, int, const char*> cases[] = {
        {"120", 5, "125/-"},      {"120", -30, "120/-"},   {"40", 10, "-/50"},  {"95", 10, "-/95"},
        {"130,60", -5, "125/55"}, {"100,40", 7, "100/47"}, {"100", 0, "100/-"}, {"120", -20, "100/-"},
    };
    for (const auto& [indexes, offset, layers] : cases) {
        const WearPtr item = Garment("a", indexes, fmt::format(R"(,"additional":{{"offset":9}},"offset":{})", offset));
        EXPECT_EQ(LayersOf(*item), layers) << indexes << " by " << offset;
    }
}

TEST(Items, PathsNumberOnlyRealLayersAndIgnoreASizeThatDoesNotExist) {
    EXPECT_EQ(Garment("cape", "40", R"(,"color":3)")->LayerPaths(), (std::vector<std::string>{"img/model/cape-3-1"}));
    const AppearancePtr lips = Feature(AppearanceType::Lips, 12, "$num-$sizeLips", 108);
    lips->lipsSize = "2";
    EXPECT_EQ(lips->LayerPaths().at(0), "img/model/12-1");
    lips->sizeAvailable = 2;
    EXPECT_EQ(lips->LayerPaths().at(0), "img/model/12-2");
}

TEST(Items, ACloneIsMovedAndRecolouredAlone) {
    const WearPtr item = Garment("coat", "150", R"(,"flags":1)");
    const WearPtr copy = CloneOf(item);
    copy->Front().zIndex = 160;
    copy->SetSelectedColor({.id = 9});
    EXPECT_EQ(copy->censorType, CensorType::Up);
    EXPECT_EQ(LayersOf(*item), "150/-");
    EXPECT_EQ(item->selectedColor.id, 1);
}

TEST(ClothesOrder, TiesAreBrokenAndBackLayersFollowTheirFronts) {
    const std::pair<const char*, const char*> cases[] = {
        {"150 140", "150/- 140/-"},
        {"150 150 130 130", "149/- 150/- 128/- 130/-"},
        {"130,5 160,99 150,50 140,20", "130/90 160/60 150/70 140/80"},
        {"160,140 120,130", "160/140 120/118"},
        {"102,130 160,170", "102/101 160/159"},
        {"40 150,30", "-/90 150/80"},
    };
    for (const auto& [given, settled] : cases) {
        std::vector<WearPtr> clothes;
        for (const std::string& indexes : Split(given, " "))
            clothes.push_back(Garment(std::to_string(clothes.size()), indexes));
        std::vector<WearPtr> worn = clothes;
        ClothesOrder::UpdateClothesIndexes(worn);

        std::vector<std::string> found;
        for (const WearPtr& item : clothes) found.push_back(LayersOf(*item));
        EXPECT_EQ(Join(found, " "), settled) << given;
    }
}

TEST(ClothesOrder, ANewGarmentGoesUnderItsRivalOnAPersonAndOverItOnAPet) {
    for (const bool isPet : {false, true}) {
        const auto putOn = isPet ? ClothesOrder::SortPetItem : ClothesOrder::SortItem;
        std::vector worn{Garment("old", "150"), Garment("hat", "300")};
        const WearPtr item = Garment("new", "150");
        putOn(worn, item);
        putOn(worn, Garment("hat", "310"));
        EXPECT_EQ(item->Front().zIndex, isPet ? 150 : 149);
        EXPECT_EQ(item->layersOffset, isPet ? 0 : -1);
        EXPECT_EQ(worn.size(), 3u);
    }
}

TEST(Browsing, TheLastRowOfAGridIsShort) {
    const auto rows = WardrobeRowData::RowsOf(std::vector(14, Garment("a", "120")));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows.back()->items.size(), 2u);
}

TEST(Browsing, EachSceneListsItsOwnPets) {
    const Json archived = Json::Parse(R"({"has_clothes_in_wardrobe":"false","has_clothes_in_archive":"True"})");
    const Json dressed = Json::Parse(R"({"has_clothes_in_wardrobe":"true","is_pet_store_available":"false"})");
    EXPECT_TRUE(PetsShopList::IsListed(archived, "Wardrobe", false));
    EXPECT_TRUE(PetsShopList::IsListed(archived, "Wardrobe", true));
    EXPECT_TRUE(PetsShopList::IsListed(dressed, "Wardrobe", false));
    EXPECT_FALSE(PetsShopList::IsListed(dressed, "Wardrobe", true));
    EXPECT_FALSE(PetsShopList::IsListed(dressed, "MallStore", false));
}

} // namespace
} // namespace velmora
