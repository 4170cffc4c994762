/*
 * Turns literal server answers into planning steps, item pages, carts and gifts, and compares the
 * parsed values and the request fields built from them. Cart totals, the loyalty card and the gift
 * level check also depend on the global PlayerData, so a test that touches them sets the values it
 * needs before the call. StepOf and Fields keep the cases short: one wraps a fragment into a full
 * step answer, the other flattens request fields into a line that can be compared.
 */
#include <gtest/gtest.h>

#include "avatar/items/PetWear.h"
#include "core/state/PlayerData.h"
#include "party/stores/PartyItemsScroller.h"
#include "party/stores/PlanningCarts.h"
#include "party/stores/PlanningStoreStep.h"
#include "party/wishes/PartyGifts.h"
#include "party/wishes/PartyPlanningGifts.h"
#include "shops/cart/CartTotals.h"
#include "shops/shelf/StoreItems.h"
#include "support/core/CoreTest.h"

namespace velmora {
namespace {

class PlanningStores : public CoreTest {};

// Both arguments are pasted in as raw JSON. The first becomes the value of "data"; the second
// lands beside "data", not inside it, so it must begin with its own comma, as in `,
// "has_promotion": 1`. The doubled braces are how fmt writes a literal brace.
PlanningStoreStep StepOf(std::string_view data, std::string_view top = "") {
    return PlanningStoreStep::Parse(Json::Parse(fmt::format(R"({{"step": "ladyoutfit", "data": {}{}}})", data, top)));
}

// Writes a space after each pair, the last one included, so expected strings must end in a space.
// The order of the fields is compared along with their values.
std::string Fields(const PostFields& fields) {
    std::string text;
    for (const auto& [name, value] : fields) text += fmt::format("{}={} ", name, value);
    return text;
}

TEST_F(PlanningStores, TheStepsCountsAndGoalTakeTheLaterKeys) {
    const PlanningStoreStep step =
        StepOf(R"({"hiredItems": "1", "hireGoal": "4", "goal": "3", "clothesBought": "2", "cartType": "1"})");
    // Both pairs of keys are present and disagree: "clothesBought" 2 wins over "hiredItems" 1, and
    // "goal" 3 wins over "hireGoal" 4.
    EXPECT_EQ(step.currentCount, 2);
    EXPECT_EQ(step.goalCount, 3);
    EXPECT_EQ(step.cartType, "1");
    EXPECT_EQ(step.stepKey, "ladyoutfit");
    // A count that is no number reads as 0 and does not make the parse fail.
    EXPECT_EQ(StepOf(R"({"hiredItems": "many", "hireGoal": "4"})").currentCount, 0);
}

TEST_F(PlanningStores, OnlyACardThatIsAnObjectGivesADiscount) {
    struct Case {
        std::string_view data, top;
        bool hasCard;
        int discount;
    };
    // A promotion takes the place of the card's discount; the two are neither added nor compared
    // for the larger. With a card of 15 and a promotion of 10 the result is 10, while the card
    // itself is still there. A promotion percent of "0" or "ten" gives no discount.
    for (const Case& each : {
             Case{R"({"loyalCard": {"id": "2", "discount": "15"}})", "", true, 15},
             Case{R"({"loyalCard": "gold"})", "", false, 0},
             Case{R"({"loyalCard": true})", "", false, 0},
             Case{R"({})", "", false, 0},
             Case{R"({"loyalCard": {"id": "2", "discount": "15"}})",
                  R"(, "has_promotion": 1, "promotion_percent": "10")", true, 10},
             Case{R"({})", R"(, "has_promotion": 1, "promotion_percent": "0")", false, 0},
             Case{R"({})", R"(, "has_promotion": 1, "promotion_percent": "ten")", false, 0},
         }) {
        const PlanningStoreStep step = StepOf(each.data, each.top);
        EXPECT_EQ(step.loyaltyCard.has_value(), each.hasCard) << each.data << each.top;
        EXPECT_EQ(step.DiscountPercent(), each.discount) << each.data << each.top;
    }
}

// A card that is an object replaces the one held; a "loyalCard" that is no object leaves all three values; without
// one she has no card, and its id and discount stay as they were.
TEST_F(PlanningStores, TheStepsCardReplacesKeepsOrEndsTheOneThatTheGameHeld) {
    struct Case {
        std::string_view data;
        bool available;
        int id, discount;
    };
    for (const Case& each : {
             Case{R"({"loyalCard": {"id": "3", "discount": "25"}})", true, 3, 25},
             Case{R"({"loyalCard": "platinum"})", true, 2, 15},
             Case{R"({"loyalCard": false})", true, 2, 15},
             Case{R"({"loyalCard": null})", true, 2, 15},
             Case{R"({"loyalCard": []})", true, 2, 15},
             Case{R"({})", false, 2, 15},
         }) {
        // HandOverLoyaltyCard writes into the shared PlayerData, so the held card is put back
        // before each case. Without this, the 3 and 25 of the first case would still be there when
        // the second expects 2 and 15.
        PlayerData.isLoyaltyCardAvailable = true;
        PlayerData.loyaltyCardId = 2;
        PlayerData.loyaltyCardDiscount = 15;
        // A null or an empty array still counts as a "loyalCard" that is present; the flag is
        // cleared only in the case where the key is absent.
        StepOf(each.data).HandOverLoyaltyCard();
        EXPECT_EQ(PlayerData.isLoyaltyCardAvailable, each.available) << each.data;
        EXPECT_EQ(PlayerData.loyaltyCardId, each.id) << each.data;
        EXPECT_EQ(PlayerData.loyaltyCardDiscount, each.discount) << each.data;
    }
}

TEST_F(PlanningStores, OnlyTheThreeStoreStepsHaveAStore) {
    EXPECT_EQ(PlanningStoreStep::StoreOf("hiredecorations"), StoreType::Furniture);
    EXPECT_EQ(PlanningStoreStep::StoreOf("ladyoutfit"), StoreType::Lady);
    EXPECT_EQ(PlanningStoreStep::StoreOf("fianceoutfit"), StoreType::Boy);
    // A step without a store gives an empty optional, so a caller has to test the result before
    // using it.
    EXPECT_EQ(PlanningStoreStep::StoreOf("gifts"), std::nullopt);
    // A missing "completed" means not completed, and the text "TRUE" is accepted in capitals.
    EXPECT_FALSE(StepOf("{}").isCompleted);
    EXPECT_TRUE(PlanningStoreStep::Parse(Json::Parse(R"({"completed": "TRUE"})")).isCompleted);
}

// With 15 a page and 40 items, page 3 is the last: nothing is asked past it.
TEST_F(PlanningStores, PagesFollowOnlyUntilTheLast) {
    const Json page = Json::Parse(
        R"({"count": "40", "items": [{"id": "1", "html_indexes": ["150"]}, {"id": "2", "html_indexes": ["150"]}]})");
    // Pages count from 1, and the answer depends on the total and the page size, not on how many
    // records came: these two records stand for every page. After page 2, 30 of the 40 items are
    // covered; page 3 would reach 45.
    EXPECT_TRUE(PartyItemsScroller::ParsePage(page, StoreType::Lady, 1, 15).hasMore);
    EXPECT_TRUE(PartyItemsScroller::ParsePage(page, StoreType::Lady, 2, 15).hasMore);
    EXPECT_FALSE(PartyItemsScroller::ParsePage(page, StoreType::Lady, 3, 15).hasMore);
    // A total that ends exactly on a page boundary has no further page: 2 times 15 is 30. The
    // answer has no "items" and is still readable.
    EXPECT_FALSE(PartyItemsScroller::ParsePage(Json::Parse(R"({"count": "30"})"), StoreType::Lady, 2, 15).hasMore);

    const auto records = PartyItemsScroller::ParsePage(page, StoreType::Boy, 1, 15).records;
    ASSERT_EQ(records.size(), 2u);
    // The store passed in decides the class of the records: the same JSON gives wear for Boy and
    // something else for Furniture.
    EXPECT_TRUE(dynamic_cast<WearBase*>(records[0].get()));
    EXPECT_EQ(::velmora::StoreOf(*records[0]), StoreType::Boy);
    EXPECT_FALSE(
        dynamic_cast<WearBase*>(PartyItemsScroller::ParsePage(page, StoreType::Furniture, 1, 15).records[0].get()));
}

TEST_F(PlanningStores, EachStoresCartNamesItsStepAndItsCart) {
    const CartProtocol lady = PlanningCarts::OfStep(StoreType::Lady, "ladyoutfit", "41", "1", [] { return 0; });
    // One entry serves both kinds of cart, so differences between the field strings come from the
    // protocols alone.
    ItemBase entry;
    entry.id = "10901";
    entry.selectedColor = {.id = 20};
    EXPECT_EQ(lady.addRoute, "party/planning/ladyoutfit/add/item");
    EXPECT_EQ(lady.checkoutRoute, "party/planning/ladyoutfit/checkout");
    EXPECT_EQ(Fields(lady.entryFields(entry)), "item=10901 step=ladyoutfit color=20 cart=1 ");
    // Removing names the item "item_id", while adding names it "item".
    EXPECT_EQ(Fields(lady.RemoveFields(entry)), "item_id=10901 cart=1 color=20 ");
    EXPECT_EQ(Fields(lady.LoadFields()), "party_id=41 step=ladyoutfit ");
    EXPECT_EQ(Fields(lady.ClearFields()), "cart=1 step=ladyoutfit ");
    EXPECT_EQ(Fields(lady.CheckoutFields()), "step=ladyoutfit ");

    // With an empty party id the load request leaves "party_id" out instead of sending it blank.
    const CartProtocol decorations = PlanningCarts::OfStep(StoreType::Furniture, "hiredecorations", "", "3", {});
    // The route has "hiredecoration" while the step field keeps "hiredecorations", so the route
    // cannot be made by pasting in the step key.
    EXPECT_EQ(decorations.addRoute, "party/planning/hiredecoration/add/item");
    EXPECT_EQ(Fields(decorations.LoadFields()), "step=hiredecorations ");

    const CartProtocol bridesmaids = PlanningCarts::OfBridesmaids("60", "4", [] { return 20; });
    EXPECT_EQ(bridesmaids.addRoute, "party/planning/bridesmaids/add/item");
    EXPECT_EQ(Fields(bridesmaids.entryFields(entry)), "party_id=60 item=10901 color=20 cart=4 step=bridesmaids ");
    // The second argument of OfBridesmaids travels under two names: "task_id" when the cart is
    // loaded, "cart" when an item is added or the cart is cleared.
    EXPECT_EQ(Fields(bridesmaids.LoadFields()), "party_id=60 task_id=4 step=bridesmaids ");
    EXPECT_EQ(Fields(bridesmaids.ClearFields()), "cart=4 party_id=60 step=bridesmaids ");
    EXPECT_EQ(Fields(bridesmaids.CheckoutFields()), "party_id=60 step=bridesmaids ");
}

TEST_F(PlanningStores, ACartHoldsAnEntryForEachColourAtItsOwnPrice) {
    // Each row of "in_cart" becomes an entry of its own, in the order of the rows, so one item id
    // can stand in the cart twice with different colours, prices and currencies.
    const auto entries = PlanningCarts::ParseEntries(Json::Parse(R"({"cart": {
        "9301": {"id": "9301", "colors": ["69", "5"], "in_cart": [
            {"color": "69", "price": "100", "currency": "1", "fashion_points": "7"},
            {"color": "5", "price": "30", "currency": "2", "fashion_points": "7"}]}}})"),
                                                     StoreType::Furniture);
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[1]->selectedColor.id, 5);
    EXPECT_EQ(entries[1]->GetPrice(), (Price{Resource::Emeralds, 30}));
    EXPECT_EQ(entries[0]->fashionPoints, 7);
    // A null cart is an empty cart, not an error.
    EXPECT_TRUE(PlanningCarts::ParseEntries(Json::Parse(R"({"cart": null})"), StoreType::Lady).empty());

    // 100 dollars and 30 emeralds, with 20 emeralds held: the rest is in diamonds.
    PlayerData.emeralds = 20;
    // The emeralds held must be set before this call. They cover 20 of the 30 asked, and the 10
    // that are short become diamonds one for one; the dollars stay as they are.
    const CartTotals totals = CartTotals::Of(entries, 0);
    EXPECT_EQ(totals.totalDollars, 100);
    EXPECT_EQ(totals.totalEmeralds, 20);
    EXPECT_EQ(totals.totalDiamonds, 10);
}

TEST_F(PlanningStores, AStepsCartCountsOnlyTheFashionPointsGainedAndTheBridesmaidStoresEveryOne) {
    std::vector<ItemPtr> cart;
    for (const int points : {7, -3}) {
        cart.push_back(std::make_shared<ItemBase>());
        cart.back()->fashionPoints = points;
    }
    // Takes both the discount and the rule for negative points from the protocol, so the same cart
    // can give different totals.
    const auto pointsOf = [&cart](const CartProtocol& protocol) {
        return CartTotals::Of(cart, protocol.discountPercent(), protocol.countsLostFashionPoints).totalFashionPoints;
    };
    const auto none = [] { return 0; };
    // The step's cart skips the -3 and keeps 7; the bridesmaids' cart adds both, 7 - 3 = 4.
    EXPECT_EQ(pointsOf(PlanningCarts::OfStep(StoreType::Furniture, "hiredecorations", "102", "3", none)), 7);
    EXPECT_EQ(pointsOf(PlanningCarts::OfBridesmaids("102", "4", none)), 4);
}

TEST_F(PlanningStores, APromotionTakesItsShareOffEveryCurrency) {
    // Five emeralds are enough for the emerald item, so nothing spills over into the diamond
    // total.
    PlayerData.emeralds = 5;
    // The held card of 50 is there to be ignored: only the percent passed to CartTotals::Of may
    // count, or the totals would drop to about half.
    PlayerData.isLoyaltyCardAvailable = true;
    PlayerData.loyaltyCardDiscount = 50;
    std::vector<ItemPtr> cart;
    for (const Price price : {Price{Resource::Diamonds, 15}, Price{Resource::Emeralds, 5}}) {
        cart.push_back(std::make_shared<ItemBase>());
        cart.back()->price = price.amount;
        cart.back()->currencyType = price.currency;
    }
    // Ten percent off leaves 13.5 diamonds and 4.5 emeralds, which come out as 14 and 5: the half
    // goes up, in the price's favour.
    const CartTotals totals = CartTotals::Of(cart, 10);
    EXPECT_EQ(totals.totalDiamonds, 14);
    EXPECT_EQ(totals.totalEmeralds, 5);
}

// Gifts

TEST_F(PlanningStores, TheCatalogueKeepsWhatItCanShow) {
    const auto parse = [](std::string_view record) { return PartyGifts::ParseCatalogueGift(Json::Parse(record)); };
    // A gift that cannot be shown comes back as a null pointer. That holds here for pet wear
    // without an owned pet and, below, for a gift type that is not known.
    EXPECT_FALSE(parse(R"({"gift_type": "4", "id": "1", "gift_id": "g"})"));
    EXPECT_FALSE(parse(R"({"gift_type": "4", "id": "1", "pet_owned": false})"));
    EXPECT_TRUE(dynamic_cast<PetWear*>(
        parse(R"({"gift_type": "4", "id": "1", "html_indexes": ["150"], "pet_owned": true})").get()));
    EXPECT_FALSE(parse(R"({"gift_type": "9", "id": "1"})"));

    const ItemPtr sofa = parse(R"({"gift_type": "3", "id": "9301", "gift_id": "3009301", "default_color": "42"})");
    // The gift id is kept apart from the item's own id, 9301.
    EXPECT_EQ(sofa->giftId, "3009301");
    EXPECT_EQ(PartyGifts::TypeOf(*sofa), PartyGiftType::Apartment);
    EXPECT_EQ(sofa->selectedColor.id, 42);

    // Without a "default_color" the first of the listed colours is selected.
    const ItemPtr pet = parse(R"({"gift_type": "5", "id": "3", "colors": ["1", "75"]})");
    EXPECT_EQ(pet->selectedColor.id, 1);
    EXPECT_EQ(::velmora::StoreOf(*parse(R"({"gift_type": "2", "id": "20101", "html_indexes": ["150"]})")),
              StoreType::Boy);
}

TEST_F(PlanningStores, AWishWithoutItsGiftIsSkipped) {
    // The text "false" in place of a record means that the wish has no gift.
    EXPECT_FALSE(PartyGifts::ParseWish(Json::Parse(R"({"data": "false", "color": "3"})")));
    EXPECT_FALSE(PartyGifts::ParseWish(Json::Parse(R"({"data": {"gift_type": "0", "id": "1"}})")));
    const ItemPtr wish = PartyGifts::ParseWish(
        Json::Parse(R"({"data": {"gift_type": "1", "id": "7", "html_indexes": ["150"]}, "color": "20"})"));
    // The wished colour stands beside the gift's record, not in it, and becomes the selected
    // colour. A gift of type 6 does not take it over, as the last check shows.
    EXPECT_EQ(wish->selectedColor.id, 20);
    const ItemPtr look = PartyGifts::ParseWish(
        Json::Parse(R"({"data": {"gift_type": "6", "id": "7", "type": "5", "html_indexes": ["150"]}, "color": "20"})"));
    EXPECT_NE(look->selectedColor.id, 20);
}

// A pet or a look is wished on the same terms as a dress: after a locked gift, an open one can be wished for.
TEST_F(PlanningStores, EveryKindOfGiftOpensAtItsLevel) {
    PlayerData.level = 20;
    for (const int type : {1, 3, 5, 6}) {
        // One record carries the keys that the different types need, so only the type changes
        // between rounds.
        const ItemPtr gift = PartyGifts::ParseCatalogueGift(Json::Parse(fmt::format(
            R"({{"gift_type": "{}", "id": "1", "min_level": "30", "type": "5", "html_indexes": ["150"]}})", type)));
        ASSERT_TRUE(gift) << type;
        EXPECT_FALSE(PartyPlanningGifts::CanWish(*gift)) << type;
        // A level equal to the unlock level is enough. The same object is asked again, so the
        // answer must follow its current unlock level and not the one it was parsed with.
        gift->unlockLevel = 20;
        EXPECT_TRUE(PartyPlanningGifts::CanWish(*gift)) << type;
    }
}

} // namespace
} // namespace velmora
