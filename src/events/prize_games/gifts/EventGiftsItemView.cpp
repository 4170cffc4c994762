/*
 * Fills one gift tile with its prices and owned count, and fades its buy menu in and out.
 * PopulateData computes the three prices once, keeps them for buyers to read, and writes them to
 * both the tile and the menu. The menu's node is active only from opening until its closing fade
 * has finished, and isMenuOpen tells the shared finish handler which way the fade was going.
 */
#include "events/prize_games/gifts/EventGiftsItemView.h"

#include "base/Strings.h"

namespace velmora {

REGISTER_COMPONENT(EventGiftsItemView);

void EventGiftsItemView::OnCreate() {
    // The same event ends both fades. Without the flag check, the menu would vanish as soon as it
    // had finished opening.
    menuBetweenAlpha->OnFinish.Connect(this, [this] {
        if (!isMenuOpen) menuBetweenAlpha->node->SetActive(false);
    });
    menuBetweenAlpha->node->SetActive(false);
}

void EventGiftsItemView::PopulateData(const EventGiftsItemData& itemData, int exchangeRate) {
    data = itemData;
    using EventGiftsRules::Multiplied;
    // With a price of "20" and a rate of 5 this gives 100 hearts, while the next line multiplies
    // by 1 merely to read the text as a number, giving 20 emeralds or diamonds.
    EventCurrencyPrice = Multiplied(data.price, exchangeRate);
    EmeraldsPrice = DiamondsPrice = Multiplied(data.price, 1);
    ShowOwned(data.amount);

    const bool isDiscounted = !data.old_price.empty();
    const int before = Multiplied(data.old_price, 1);
    ShowPrice(*txtHeartsPrice, *goHeartsStrike, *txtHeartsDiscounted, EventCurrencyPrice,
              Multiplied(data.old_price, exchangeRate), isDiscounted);
    ShowPrice(*txtEmeraldsPrice, *goEmeraldsStrike, *txtEmeraldsDiscounted, EmeraldsPrice, before, isDiscounted);
    ShowPrice(*txtDiamondsPrice, *goDiamondsStrike, *txtDiamondsDiscounted, DiamondsPrice, before, isDiscounted);

    txtMenuHearts->SetText(std::to_string(EventCurrencyPrice));
    txtMenuEmeralds->SetText(std::to_string(EmeraldsPrice));
    txtMenuDiamonds->SetText(std::to_string(DiamondsPrice));
}

/// With a discount the price before it stands struck out, and the price now beside it.
void EventGiftsItemView::ShowPrice(Label& price, Node& strike, Label& discounted, int current, int before,
                                   bool isDiscounted) {
    strike.SetActive(isDiscounted);
    discounted.SetActive(isDiscounted);
    // For a price cut from 30 to 20, this label shows 30 under the strike and the second shows 20.
    // Without a discount it shows the current price alone.
    price.SetText(std::to_string(isDiscounted ? before : current));
    discounted.SetText(std::to_string(current));
}

void EventGiftsItemView::ShowOwned(int amount) {
    // The stored copy changes along with the label, so later readers of data see the count on
    // screen.
    data.amount = amount;
    amoutInPossession->SetText(std::to_string(amount));
}

void EventGiftsItemView::OpenMenu() {
    isMenuOpen = true;
    menuBetweenAlpha->node->SetActive(true);
    menuBetweenAlpha->ResetToBeginning();
    menuBetweenAlpha->PlayForward();
}

void EventGiftsItemView::CloseMenu() {
    // The flag drops before the fade starts, and the node stays active so that the fade can be
    // seen; the finish handler switches it off.
    isMenuOpen = false;
    menuBetweenAlpha->ResetToEnd();
    menuBetweenAlpha->PlayReverse();
}

} // namespace velmora
