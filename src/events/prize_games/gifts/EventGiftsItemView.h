/*
 * A tile that holds a gift's record, its computed prices and its menu, while the buying itself is
 * left to its owner. The buttons are public because the view connects none of them: whoever owns
 * the tile listens to them and calls OpenMenu, CloseMenu and ShowOwned in return.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "events/prize_games/gifts/EventGiftsData.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// One kind of gift on the gifts event's shelf: its prices, how many she has, and its buy menu.
class EventGiftsItemView : public Component {
public:
    void PopulateData(const EventGiftsItemData& itemData, int exchangeRate);
    void ShowOwned(int amount);
    void OpenMenu();
    void CloseMenu();

    EventGiftsItemData data;
    // These three are derived from data.price by PopulateData and stay 0 until it runs, or when
    // the price does not read.
    int EventCurrencyPrice = 0;
    int EmeraldsPrice = 0;
    int DiamondsPrice = 0;

    PIECE(Button, btnItem);
    PIECE(Button, btnBuyWithHearts);
    PIECE(Button, btnBuyWithDiamonds);
    PIECE(Button, btnCloseMenu);

private:
    void OnCreate() override;
    void ShowPrice(Label& price, Node& strike, Label& discounted, int current, int before, bool isDiscounted);

    PIECE(Label, txtHeartsPrice);
    PIECE(Node, goHeartsStrike);
    PIECE(Label, txtHeartsDiscounted);
    PIECE(Label, txtEmeraldsPrice);
    PIECE(Node, goEmeraldsStrike);
    PIECE(Label, txtEmeraldsDiscounted);
    PIECE(Label, txtDiamondsPrice);
    PIECE(Node, goDiamondsStrike);
    PIECE(Label, txtDiamondsDiscounted);
    PIECE(Label, txtMenuHearts);
    PIECE(Label, txtMenuEmeralds);
    PIECE(Label, txtMenuDiamonds);
    PIECE(Label, amoutInPossession);
    PIECE(BetweenAlpha, menuBetweenAlpha);
    // The state that was last asked for, not what is on screen: it is already false while the menu
    // is still fading out.
    bool isMenuOpen = false;
};

} // namespace velmora
