/*
 * Declares a popup that is bound once to the hub and the prices and can then be opened and
 * refreshed many times. Stock and role are read from the hub at each Refresh, while the prices are
 * kept here.
 */
#pragma once

#include "core/net/TapGuard.h"
#include "guilds/records/PricesData.h"
#include "guilds/treasury/InputNumberPanelView.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/prices/PriceButton.h"

namespace velmora {

class GuildsController;

/// The duel items shop: the president or a vice president buys tomatoes and eggs for the club's duels.
class BuyProductsController : public Component {
public:
    void BindData(Ref<GuildsController> mainController, const PricesData& priceData);
    void Open();
    void Refresh();
    void UpdateTomatoesPrice();
    void UpdateEggsPrice();
    void OnClickBuyTomatoes();
    void OnClickBuyEggs();

    Ref<GuildsController> guildsController;
    // A copy taken in BindData. New prices need another BindData, and a Refresh to reach the
    // buttons.
    PricesData prices;
    // One guard for both buttons: it is tested in Buy and passed along with the request.
    TapGuard isButtonClicked;

    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void ApplyRights();
    void Buy(const char* route, InputNumberPanelView& input);
    void OnBought(const Json& answer, Ref<InputNumberPanelView> input);

    PIECE(Label, txtTomatoStock);
    PIECE(Label, txtEggStock);
    PIECE(InputNumberPanelView, tomatoInput);
    PIECE(InputNumberPanelView, eggInput);
    PIECE(PriceButton, btnBuyTomatoes);
    PIECE(PriceButton, btnBuyEggs);
    PIECE(Node, goLeadersOnly);
};

} // namespace velmora
