/*
 * Offers up to two packages of extra throws and holds back the purchase until one is chosen. The
 * prices answer fills the bubbles; showing the popup resets them and disables the buy button,
 * which a selection enables again. A tap on that button goes to the running `EventDice`, and the
 * chosen bubble is given out only while the popup is almost fully visible.
 */
#include "events/board_games/dice/EventDiceBuyExtraPopup.h"

#include "events/board_games/dice/EventDice.h"

namespace velmora {

namespace {

/// The popup takes taps once it has almost faded in.
constexpr float kShownEnough = 0.98f;

} // namespace

REGISTER_COMPONENT(EventDiceBuyExtraPopup);

Price EventDiceBuyExtraPopup::PackagePrice(const Json& package) {
    // The order decides when a package has several prices: 2 dollars and 30 emeralds give 2
    // dollars.
    if (const int dollars = package.TryGetInt("dollars"); dollars >= 1) return {Resource::Dollars, dollars};
    if (const int emeralds = package.TryGetInt("emeralds"); emeralds > 0) return {Resource::Emeralds, emeralds};
    if (const int diamonds = package.TryGetInt("credits"); diamonds > 0) return {Resource::Diamonds, diamonds};
    return {};
}

void EventDiceBuyExtraPopup::OnCreate() {
    packs->onSelect.Connect(this, [this](const Ref<BuyExtraBubbleView>&) { OnSelect(); });
    btnBuy->onClick.Connect(this, [] {
        if (EventDice::instance) EventDice::instance->OnClickBuyExtra();
    });
}

void EventDiceBuyExtraPopup::PopulateData(const Json& prices) {
    if (!prices.IsList()) return;
    std::vector<PriceBubbles::Pack> offered;
    for (const Json& package : prices.Items()) {
        if (offered.size() == 2) break;
        offered.push_back({.amount = package.TryGetInt("amount"), .price = PackagePrice(package)});
    }
    packs->ShowPacks(offered);
}

void EventDiceBuyExtraPopup::Show() {
    packs->SetDefaultState();
    btnBuy->SetInteractable(false);
    popupController->Show();
}

void EventDiceBuyExtraPopup::Hide() {
    packs->SetDefaultState();
    popupController->Hide();
}

void EventDiceBuyExtraPopup::OnSelect() {
    btnBuy->SetInteractable(true);
}

Ref<BuyExtraBubbleView> EventDiceBuyExtraPopup::ChosenBubble() const {
    // At a fade factor of 0.5 the result is empty even if a bubble is already selected.
    if (popupController->contentAlphaTween->Factor < kShownEnough) return {};
    return packs->selectedBubble;
}

} // namespace velmora
