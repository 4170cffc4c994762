#include "engine/templates/Templates.h"
#include "store/boosters/PopularityBoostersController.h"
#include "support/shell/ShellTest.h"
#include "tutorial/scripts/arena/ArenaTutorial.h"

namespace velmora {
namespace {

class ArenaTutorialTest : public ShellTest {};

// With no energy she could spend only from a duel under way or from the result of the last one.
TEST_F(ArenaTutorialTest, TheEnergyStepSkipsToTheEmeraldsOnlyWithNothingLeftToContinue) {
    struct Case {
        int energy;
        bool isDuelActive;
        bool isResultShown;
        bool skips;
    };
    for (const Case& c : {Case{0, false, false, true}, Case{0, true, false, false}, Case{0, false, true, false},
                          Case{1, false, false, false}, Case{3, false, true, false}}) {
        EXPECT_EQ(ArenaTutorial::HasNothingToSpend(c.energy, c.isDuelActive, c.isResultShown), c.skips)
            << c.energy << " " << c.isDuelActive << " " << c.isResultShown;
    }
}

// The first win waits for its level-up notice only while one may still come: a win that left her level brings none.
TEST_F(ArenaTutorialTest, TheFirstWinWaitsForALevelUpNoticeOnlyWhenItRaisedHerLevel) {
    EXPECT_TRUE(ArenaTutorial::IsLevelUpToCome(false, 1, 2));
    EXPECT_FALSE(ArenaTutorial::IsLevelUpToCome(true, 1, 2));
    EXPECT_FALSE(ArenaTutorial::IsLevelUpToCome(false, 2, 2));
}

PopularityBoosterView& AddRow(Node& rows, const PopularityBoosterView& prefab, const std::string& name,
                              Resource currency) {
    auto& row = *prefab.node->Clone(&rows)->Get<PopularityBoosterView>();
    row.node->SetActive(true);
    PopularityBooster booster;
    booster.name = name;
    booster.currency = currency;
    booster.isBuyable = true;
    row.SetData(booster);
    return row;
}

TEST_F(ArenaTutorialTest, TheBoosterStepShowsOnlyTheRowsSoldForDollarsAndTakesTheLastOfItsName) {
    auto& panel = *Templates::Create<PopularityBoostersController>("Prefabs/Panels/Boosters", Root());
    Node& rows = *panel.scrollRect->Content();
    rows.DestroyChildren();
    const auto& prefab = *panel.node->Find("popularityPrefab")->Get<PopularityBoosterView>();
    PopularityBoosterView& styleInDiamonds = AddRow(rows, prefab, "style", Resource::Diamonds);
    PopularityBoosterView& styleInDollars = AddRow(rows, prefab, "style", Resource::Dollars);
    PopularityBoosterView& beautyInDollars = AddRow(rows, prefab, "beauty", Resource::Dollars);
    PopularityBoosterView& styleInEmeralds = AddRow(rows, prefab, "style", Resource::Emeralds);

    EXPECT_EQ(ArenaTutorial::ShowDollarRowsAndFind(rows, "style"), &styleInDollars);
    EXPECT_FALSE(styleInDiamonds.node->IsActive());
    EXPECT_FALSE(styleInEmeralds.node->IsActive());
    EXPECT_TRUE(beautyInDollars.node->IsActive());
    // Nothing of its name for dollars: no target, and the step ends instead of pointing at nothing.
    EXPECT_EQ(ArenaTutorial::ShowDollarRowsAndFind(rows, "loyalty"), nullptr);
}

} // namespace
} // namespace velmora
