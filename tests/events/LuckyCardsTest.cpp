/*
 * Plays one pick on a scene of cards: a deck is chosen, the pick is answered, and the tapped side
 * card must stay where it is while its prize picture loads, then change places with the centre
 * card. Server answers are supplied by hand, with a Step before each so that the request can go
 * out first.
 */
#include "engine/templates/Templates.h"
#include "events/prize_games/lucky_cards/LuckyCards.h"
#include "support/shell/ShellTest.h"

namespace velmora {
namespace {

class LuckyCardsTest : public ShellTest {
protected:
    /// The scene with a free deck dealt, its cards come to rest.
    Ref<LuckyCards> Dealt() {
        const Ref scene = Templates::Create<LuckyCards>("Scenes/LuckyCards", Root());
        Step();
        Answer("luckycards/get/decks", R"([{"id":"1","min_level":1,"type":1,"locked":false}])");
        Step();
        scene->SelectDeck("1", false);
        Step();
        Answer("luckycards/get/deck", R"({"price":{}})");
        RunFor(1);
        return scene;
    }

    static constexpr std::string_view kPick =
        R"({"status":"1","price":{},"rewards":[
            {"id":"7","type":"1","amount":"1","awarded":true,"item":{"thumb":"img/thumbs/prize.png","fashion_points":"5"}},
            {"id":"0","type":"4","amount":"250","awarded":false},
            {"id":"0","type":"2","amount":"2","awarded":false}]})";
};

TEST_F(LuckyCardsTest, ASideCardShowsItsPrizeWhereSheTappedItBeforeItMovesToTheCentre) {
    const Ref scene = Dealt();
    CardController& side = *scene->cards[0];
    // Both places are copied before the tap, because the nodes themselves move later.
    const Vec2 sidePlace = side.node->LocalPosition();
    const Vec2 centrePlace = scene->cards[1]->node->LocalPosition();
    side.SelectCard();
    Step();
    // The answer names a thumbnail that the test never supplies, so the card has to stop waiting
    // by itself: after 1 it is still at the side, after 4 in total it has moved.
    Answer("luckycards/open/deck", std::string(kPick));
    RunFor(1);
    EXPECT_EQ(side.node->LocalPosition(), sidePlace) << "its picture is still on its way";
    EXPECT_FALSE(side.isCentered);
    RunFor(3);
    EXPECT_EQ(side.node->LocalPosition(), centrePlace) << "a picture that never comes keeps it there no longer";
    EXPECT_TRUE(side.isCentered);
    EXPECT_EQ(scene->cards[1]->node->LocalPosition(), sidePlace);
}

} // namespace
} // namespace velmora
