/*
 * Tests the strip of worn features in the party salon and the paging of its item lists. The strip
 * tests build a look from Worn, hand it to UpdateDragDropCells and read the resulting cells back
 * by node name, which is the name of the appearance type. The paging test needs no scene, because
 * ParseItemsPage is static and works on the JSON alone.
 */
#include <gtest/gtest.h>

#include "avatar/items/HumanAppearance.h"
#include "engine/templates/Templates.h"
#include "party/salon/PartyBeautySalon.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

/// The strip of what the figure wears, as the planning's salon keeps it.
class PartyBeautySalonTest : public ShellTest {
protected:
    // Creates the scene on first use and keeps the pointer, so all calls in a test reach the same
    // salon. The frame between lets the scene start before its instance is read.
    PartyBeautySalon& Salon() {
        if (!salon) {
            Templates::Create("Scenes/PartyBeautySalon", Root());
            Step();
            salon = PartyBeautySalon::instance.Get();
        }
        return *salon;
    }

    static AppearancePtr Worn(AppearanceType type, std::string id, int z) {
        auto item = std::make_shared<HumanAppearance>();
        item->appearanceType = type;
        item->id = std::move(id);
        // The single model item carries the depth by which the strip is sorted.
        item->modelItems.push_back(std::make_shared<ModelItemData>(ModelItemData{.zIndex = z}));
        return item;
    }

    /// The cells of the strip, in their order, by their names.
    std::vector<std::string> Cells() {
        std::vector<std::string> names;
        for (const auto* cell : Salon().wornStrip->node->GetAllInChildren<BeautySalonItemCellView>(Search::Active))
            names.push_back(cell->node->name);
        return names;
    }

    Node* CellOf(std::string_view name) { return Salon().wornStrip->node->Find(name); }

    PartyBeautySalon* salon = nullptr;
};

using enum AppearanceType;
using Names = std::vector<std::string>;

TEST_F(PartyBeautySalonTest, TheStripShowsWhatSheWearsTheHindmostFirstAndEqualsInTheirOrder) {
    AppearanceMap look;
    look[Hair] = Worn(Hair, "h", 300);
    look[Eyes] = Worn(Eyes, "e", 120);
    look[Lips] = Worn(Lips, "l", 120);
    look[Eyelashes] = Worn(Eyelashes, "a", 110);
    Salon().UpdateDragDropCells(look);
    // By depth: 110, 120, 120, 300. Eyes and Lips tie and keep their order.
    EXPECT_EQ(Cells(), (Names{"Eyelashes", "Eyes", "Lips", "Hair"}));
}

TEST_F(PartyBeautySalonTest, ARefreshKeepsTheCellsOfWhatStaysAndDropsExactlyTheRest) {
    AppearanceMap look;
    look[Hair] = Worn(Hair, "h", 300);
    look[Eyes] = Worn(Eyes, "e", 120);
    Salon().UpdateDragDropCells(look);
    Node* hair = CellOf("Hair");

    Salon().UpdateDragDropCells(look);
    // Comparing node addresses shows that the cell was kept and not rebuilt under the same name.
    EXPECT_EQ(CellOf("Hair"), hair);

    look.erase(Eyes);
    Salon().UpdateDragDropCells(look);
    // Dropped cells are checked a frame later, once their removal has taken effect.
    Step();
    EXPECT_EQ(Cells(), (Names{"Hair"}));
    EXPECT_EQ(CellOf("Hair"), hair);

    Salon().UpdateDragDropCells({});
    Step();
    EXPECT_TRUE(Cells().empty());
}

TEST_F(PartyBeautySalonTest, PagesFollowWhileTheLastCountSaysThereAreMoreEvenAfterAPageWithoutOne) {
    struct Row {
        const char* answer;
        int page;
        bool hasMore;
        int count;
    };
    // 31 features, 15 a page: three pages.
    const Row rows[] = {
        {R"({"items": {"count": "31", "items": []}})", 1, true, 31},
        {R"({"items": {"items": []}})", 2, true, 31},
        {R"({"items": "false"})", 2, true, 31},
        {R"({"items": {"count": "31", "items": []}})", 3, false, 31},
        {R"({"items": {"count": "15", "items": []}})", 1, false, 15},
    };
    for (const Row& row : rows) {
        // The count goes in as the last known total and comes back updated. An answer without one
        // leaves 31 in place, so paging continues.
        int count = 31;
        const auto page = PartyBeautySalon::ParseItemsPage(Json::Parse(row.answer), false, row.page, 15, count);
        EXPECT_EQ(page.hasMore, row.hasMore) << row.answer;
        EXPECT_EQ(count, row.count) << row.answer;
    }
}

} // namespace
} // namespace velmora
