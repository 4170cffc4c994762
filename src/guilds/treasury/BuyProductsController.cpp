/*
 * Sells two items through one purchase path. Each input's change signal reprices its own button,
 * and both buttons end in Buy with their own route and input. BindData has to come before the
 * first Open, since Refresh reads the club, the role and the stock through the hub.
 */
#include "guilds/treasury/BuyProductsController.h"

#include "core/net/WebCom.h"
#include "core/text/Utilities.h"
#include "guilds/hub/GuildsController.h"
#include "guilds/treasury/AmountRules.h"

namespace velmora {

REGISTER_COMPONENT(BuyProductsController);

void BuyProductsController::OnCreate() {
    tomatoInput->onChanged.Connect(this, &BuyProductsController::UpdateTomatoesPrice);
    eggInput->onChanged.Connect(this, &BuyProductsController::UpdateEggsPrice);
    btnBuyTomatoes->onClick.Connect(this, &BuyProductsController::OnClickBuyTomatoes);
    btnBuyEggs->onClick.Connect(this, &BuyProductsController::OnClickBuyEggs);
}

void BuyProductsController::BindData(Ref<GuildsController> mainController, const PricesData& priceData) {
    guildsController = mainController;
    prices = priceData;
}

void BuyProductsController::Open() {
    Refresh();
    popupController->Show();
}

void BuyProductsController::Refresh() {
    // Without a hub nothing is filled in, though Open still shows the popup.
    if (!guildsController) return;
    const GuildData& club = guildsController->guildData;
    txtTomatoStock->SetText(Utilities::FormatNumbers(club.tomatoAmount, true, false));
    txtEggStock->SetText(Utilities::FormatNumbers(club.eggAmount, true, false));
    // The rights come before the prices, because ApplyRights may set the inputs to "0" and the
    // buttons must then show the cost of that amount.
    ApplyRights();
    UpdateTomatoesPrice();
    UpdateEggsPrice();
}

void BuyProductsController::ApplyRights() {
    const MemberRole role = guildsController->myMemberData.role;
    // Only these two roles get unlocked inputs. For them each Refresh also clears the typed
    // amounts; for others the inputs are locked and keep their content.
    const bool leads = role == MemberRole::President || role == MemberRole::VicePresident;
    goLeadersOnly->SetActive(!leads);
    tomatoInput->SetLocked(!leads);
    eggInput->SetLocked(!leads);
    if (leads) {
        tomatoInput->SetAmount("0");
        eggInput->SetAmount("0");
    }
}

void BuyProductsController::UpdateTomatoesPrice() {
    const int amount = tomatoInput->Value();
    // The button carries the total, not the unit price: an amount of 5 at a unit price of 4 shows
    // 20. Tomatoes are priced in diamonds, eggs in emeralds.
    btnBuyTomatoes->Show({Resource::Diamonds, AmountRules::Cost(amount, prices.tomatoCredits)});
    btnBuyTomatoes->SetInteractable(amount > 0);
}

void BuyProductsController::UpdateEggsPrice() {
    const int amount = eggInput->Value();
    btnBuyEggs->Show({Resource::Emeralds, AmountRules::Cost(amount, prices.eggEmeralds)});
    btnBuyEggs->SetInteractable(amount > 0);
}

void BuyProductsController::OnClickBuyTomatoes() {
    Buy("guilds/buy/tomato", *tomatoInput);
}

void BuyProductsController::OnClickBuyEggs() {
    Buy("guilds/buy/egg", *eggInput);
}

void BuyProductsController::Buy(const char* route, InputNumberPanelView& input) {
    // Both items share one guard, so while it is set neither button sends a purchase. An amount of
    // 0 sends nothing.
    if (isButtonClicked || input.Value() == 0) return;
    // The answer arrives later, so the handler keeps a Ref to the input that was used, and
    // OnBought tests it before clearing.
    Ref<InputNumberPanelView> from = &input;
    WebCom::instance->Request(this, route, {{"amount", AmountRules::ToField(input.GetAmount())}},
                              [this, from](const Json& answer) { OnBought(answer, from); },
                              {.holding = isButtonClicked});
}

void BuyProductsController::OnBought(const Json& answer, Ref<InputNumberPanelView> input) {
    if (!IsAccepted(answer)) {
        // A refusal keeps the typed amount, so the same purchase can be tried again. Only the
        // input that was bought from is cleared on success.
        NotifyMessage(answer);
        return;
    }
    if (input) input->SetAmount("0");
}

} // namespace velmora
