/*
 * Checks whether a price is paid at once or leads to an offer of what is missing, both directly
 * and through the prompt that can remember an answer. The player starts with 10 of each currency;
 * a p in heard means that payment went ahead, and the shell's offered text means that it stopped
 * for a top-up. A separate test covers the pictures of a button that is disabled and enabled
 * again.
 */
#include "core/state/PlayerData.h"
#include "engine/render/Sprites.h"
#include "engine/ui/controls/Toggle.h"
#include "support/ui_kit/KitTest.h"
#include "ui_kit/prices/DisabledButtonAction.h"
#include "ui_kit/prices/SpendingPrompt.h"

namespace velmora {

namespace {

/// Notes the top-ups that it is asked to offer.
struct TopUpShell : FakeShell {
    void ShowNotEnoughtDollars(int missing) override { offered = fmt::format("{} dollars", missing); }
    void ShowNotEnoughtDiamonds(int missing) override { offered = fmt::format("{} diamonds", missing); }
    // The number counts the diamonds that would complete the price. Her consent is kept in accept
    // so that a test can give it later; the other action is dropped.
    void ShowNotEnoughEmeralds(int diamonds, Action onPay, Action, bool) override {
        offered = fmt::format("{} emeralds", diamonds);
        accept = std::move(onPay);
    }

    std::string offered;
    Action accept;
};

class PricesTest : public KitTest {
protected:
    // PlayerData outlives a single test, so the three balances are set anew for each.
    PricesTest() { PlayerData.dollars = PlayerData.emeralds = PlayerData.diamonds = 10; }

    TopUpShell topUps;
};

TEST_F(PricesTest, SheEitherPaysOrIsOfferedWhatIsMissing) {
    // A price of up to 10 is paid; beyond that the gap is offered, as in 13 - 10 = 3 dollars. For
    // both gems only the emeralds are taken off, 50 - 10 = 40, and not the 10 diamonds as well.
    const std::pair<Price, std::string> cases[] = {
        {{Resource::Dollars, 10}, ""},
        {{Resource::Dollars, 13}, "3 dollars"},
        {{Resource::Diamonds, 10}, ""},
        {{Resource::Diamonds, 11}, "1 diamonds"},
        {{Resource::Emeralds, 10}, ""},
        {{Resource::Emeralds, 15}, "5 emeralds"},
        {{Resource::BothGems, 50}, "40 emeralds"},
        {{Resource::None, 0}, ""},
    };
    for (const auto& [price, offer] : cases) {
        heard = topUps.offered = "";
        PayOrTopUp(price, Tests::EveryCurrency, Note('p'));
        EXPECT_EQ(topUps.offered, offer);
        EXPECT_EQ(heard, offer.empty() ? "p" : "") << offer;
    }
}

// The currency cases of the screens: what each tests before paying, and what it leaves to the server.
TEST_F(PricesTest, APriceInACurrencyThatTheScreenDoesNotTestGoesToTheServer) {
    struct Case {
        const char* screen;
        Tests tests;
        Price price;
        std::string offer;
    };
    // Gems covers diamonds and emeralds but not dollars, so 500 dollars against a balance of 10 go
    // through without an offer. Testing emeralds is enough to catch a price in both gems.
    const Case cases[] = {
        {"a party gift in dollars", Tests::Gems, {Resource::Dollars, 500}, ""},
        {"a party gift in diamonds", Tests::Gems, {Resource::Diamonds, 50}, "40 diamonds"},
        {"the dice's throws in dollars", Tests::Gems, {Resource::Dollars, 500}, ""},
        {"the dice's throws in emeralds", Tests::Gems, {Resource::Emeralds, 15}, "5 emeralds"},
        {"a car in dollars", Tests::Gems, {Resource::Dollars, 500}, ""},
        {"a lucky card in dollars", Tests::EveryCurrency, {Resource::Dollars, 13}, "3 dollars"},
        {"a free spin in diamonds", Tests::Dollars | Tests::Emeralds, {Resource::Diamonds, 50}, ""},
        {"a free spin in dollars", Tests::Dollars | Tests::Emeralds, {Resource::Dollars, 13}, "3 dollars"},
        {"the boutique in emeralds", Tests::Diamonds, {Resource::Emeralds, 500}, ""},
        {"the planner in emeralds that diamonds complete", Tests::Emeralds, {Resource::BothGems, 50}, "40 emeralds"},
        {"a salon style", Tests::Nothing, {Resource::Diamonds, 500}, ""},
    };
    for (const Case& each : cases) {
        for (const bool isPrompted : {false, true}) {
            heard = topUps.offered = "";
            SpendingPrompt prompt;
            // The confirmation for diamonds is switched off so that both ways of paying can be
            // held to the same result.
            prompt.shouldDiamondsConfirmationShow = false;
            isPrompted ? prompt.Pay(each.price, each.tests, Note('p')) : PayOrTopUp(each.price, each.tests, Note('p'));
            EXPECT_EQ(topUps.offered, each.offer) << each.screen;
            EXPECT_EQ(heard, each.offer.empty() ? "p" : "") << each.screen;
        }
    }
}

TEST_F(PricesTest, EmeraldsAreCompletedWithoutAskingOnceSheHasTickedTheBox) {
    SpendingPrompt prompt;
    const Ref toggle = Create<Toggle>(R"(<Node><Toggle name="toggleDontShowAgain"/></Node>)");
    for (const bool isTicked : {false, true}) {
        prompt.Pay({Resource::Emeralds, 15}, Tests::Gems, Note('p'));
        heard += '?';
        // The tick is set after Pay and before she accepts, so the prompt has to read it on
        // acceptance. Unticked gives ?p and leads to another offer, ticked gives ?p, and the last
        // Pay adds p with no offer: ?p?pp.
        toggle->SetIsOn(isTicked);
        topUps.accept();
    }
    prompt.Pay({Resource::Emeralds, 15}, Tests::Gems, Note('p'));
    EXPECT_EQ(heard, "?p?pp");
    // The tick silences the offer for emeralds alone; the confirmation for diamonds stays on.
    EXPECT_TRUE(prompt.shouldDiamondsConfirmationShow);
}

TEST_F(PricesTest, AButtonDisabledTwiceGetsItsOwnPicturesBack) {
    const Ref action = Create<CurrencyButtonAction>(R"(<Button controller="CurrencyButtonAction"
        Image.sprite="Icons/Ui/Bag" disableBackSprite="Icons/Ui/Lock" disablePriceSprite="Icons/Ui/Key">
        <Image sprite="Icons/Ui/Gem"/><Node name="currencyIcons"/></Button>)");
    const std::vector<Image*> images = action->node->GetAllInChildren<Image>();
    action->SwitchEnable(false);
    // This call meets pictures that are already the disabled ones. Were they stored as the
    // button's own, enabling it would bring back the lock and the key.
    action->SwitchEnable(false);
    EXPECT_EQ(images[1]->GetSprite(), Sprites::Load("Icons/Ui/Key"));
    action->SwitchEnable(true);
    EXPECT_EQ(images[0]->GetSprite(), Sprites::Load("Icons/Ui/Bag"));
    EXPECT_EQ(images[1]->GetSprite(), Sprites::Load("Icons/Ui/Gem"));
    action->SwitchIcons(false, true, true);
    EXPECT_FALSE(IsShown("currencyIcons"));
}

} // namespace

} // namespace velmora
