/*
 * Draws one season chest in its different states and looks at which of its parts are showing. The
 * chest gets its own data through Populate, while the keys and the bought pass are set on a panel
 * created beside it, so what it offers depends on both. A test therefore changes the panel first
 * and then draws the chest again. Bonus chests take a further call after Populate, which brings
 * their unclaimed count and whether the pass is owned.
 */
#include "engine/templates/Templates.h"
#include "engine/ui/graphics/Image.h"
#include "events/seasons/FashionSeasonsController.h"
#include "events/seasons/chests/FashionSeasonsChestView.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class ChestViewTest : public ShellTest {
protected:
    void SetUp() override {
        panel = Templates::Create<FashionSeasonsController>("Prefabs/Panels/FashionSeasons", Root());
        chest = Templates::Create<FashionSeasonsChestView>("Prefabs/FashionSeasons/Chest", Root());
        Step();
        // With 50 keys, the 40 that Draw asks for by default are within reach and 80 are not. Both
        // seasons get the same keys, so a difference between them comes from isPastChest.
        panel->currentSeasonData = FashionSeasonsSeasonData{.keys = 50};
        panel->pastSeasonData = FashionSeasonsSeasonData{.keys = 50};
    }

    void Draw(ChestType type, int status, bool isPast = false, int requiredKeys = 40) {
        chest->Populate(
            {.id = "1", .type = type, .status = status, .requiredKeys = requiredKeys, .isPastChest = isPast});
        Step();
    }

    bool Shows(std::string_view part) const {
        // A part that the prefab lacks gives false, just like an inactive one, so the names must
        // match the prefab exactly.
        const Node* found = chest->node->Find(part);
        return found && found->IsActive();
    }

    Ref<FashionSeasonsController> panel;
    Ref<FashionSeasonsChestView> chest;
};

TEST_F(ChestViewTest, AClosedPassChestThatTheKeysReachOffersThePassUntilItIsHers) {
    Draw(ChestType::Premium, 0);
    EXPECT_TRUE(Shows("btnUnlock"));
    EXPECT_FALSE(Shows("goLock"));

    panel->currentSeasonData->isPremiumBought = true;
    Draw(ChestType::Premium, 0);
    EXPECT_FALSE(Shows("btnUnlock"));
    EXPECT_TRUE(Shows("goLock"));

    Draw(ChestType::Premium, 0, false, 80);
    EXPECT_FALSE(Shows("btnUnlock")) << "out of the keys' reach";
    EXPECT_TRUE(Shows("goLock"));
}

TEST_F(ChestViewTest, LastSeasonsPassChestsOfferNothingAndItsClosedChestsAreFaint) {
    Draw(ChestType::Premium, 0, true);
    EXPECT_FALSE(Shows("btnUnlock"));
    EXPECT_FALSE(Shows("goLock"));
    // The picture stays in place at half opacity for status 0, and the status 1 below brings it
    // back to full.
    EXPECT_FLOAT_EQ(chest->node->Find("imgClosed")->Get<Image>()->GetColor().a, 0.5f);
    Draw(ChestType::Free, 1, true);
    EXPECT_FLOAT_EQ(chest->node->Find("imgClosed")->Get<Image>()->GetColor().a, 1);
}

TEST_F(ChestViewTest, ABonusChestOpensWithItsCountAndCloseWithoutOne) {
    chest->Populate({.type = ChestType::Free, .isBonusChest = true});
    // The count alone decides for a free bonus chest: the flag for the pass is false here and it
    // opens all the same.
    chest->UpdateBonusChestUnclaimedCount(2, false);
    EXPECT_TRUE(chest->IsReached());
    EXPECT_TRUE(Shows("goBonusCounter"));
    chest->UpdateBonusChestUnclaimedCount(0, false);
    EXPECT_TRUE(chest->IsClosed());
    EXPECT_FALSE(Shows("goBonusCounter"));

    // The pass's bonus chest opens only for the pass.
    chest->Populate({.type = ChestType::Premium, .isBonusChest = true});
    chest->UpdateBonusChestUnclaimedCount(2, false);
    EXPECT_TRUE(chest->IsClosed());
    chest->UpdateBonusChestUnclaimedCount(2, true);
    EXPECT_TRUE(chest->IsReached());
}

TEST_F(ChestViewTest, ADaysChestIsHiddenUntilItIsActive) {
    Draw(ChestType::Daily, 0);
    EXPECT_FALSE(chest->IsActive());
    Draw(ChestType::Daily, 4);
    EXPECT_TRUE(chest->IsActive());
    // Status 4 both reveals the day's chest and picks the green half-open picture in place of the
    // ordinary one.
    EXPECT_TRUE(Shows("goHalfOpenedGreen"));
    EXPECT_FALSE(Shows("goHalfOpened"));
}

} // namespace
} // namespace velmora
