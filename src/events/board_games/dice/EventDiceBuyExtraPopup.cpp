#include "events/board_games/dice/EventDiceBuyExtraPopup.h"

#include "events/board_games/dice/EventDice.h"

namespace velmora {

namespace {

/// The popup takes taps once it has almost faded in.
constexpr float kShownEnough = 0.98f;

} // namespace

REGISTER_COMPONENT(EventDiceBuyExtraPopup);

Price EventDiceBuyExtraPopup::PackagePrice(const Json& package) {
    if (const int dollars = package.TryGetInt("dollars"); dollars >= 1) return {Resource::Dollars, dollars};
    if (const int emeralds = package.TryGetInt("emeralds"); emeralds > 0) return {Resource::Emeralds, emeralds};
    if (const int diamonds = package.TryGetInt("credits"); diamonds > 0) return {Resource::Diamonds, diamonds};
    return {};
}

void EventDiceBuyExtraPopup::OnCreate() {
    bubbles->onSelect.Connect(this, [this](const Ref<BuyExtraBubbleView>&) { OnSelect(); });
    btnBuy->onClick.Connect(this, [] {
        if (EventDice::instance) EventDice::instance->OnClickBuyExtra();
    });
}

void EventDiceBuyExtraPopup::PopulateData(const Json& prices) {
    if (!prices.IsList()) return;
    for (size_t index = 0; index < std::min<size_t>(2, std::min(prices.Size(), bubbles->bubbles.size())); ++index) {
        const Json& package = prices.Items()[index];
        const Price price = PackagePrice(package);
        bubbles->bubbles[index]->PopulateData(package.TryGetInt("amount"), price.currency, price.amount);
    }
    bubbles->SetDefaultState();
}

void EventDiceBuyExtraPopup::Show() {
    bubbles->SetDefaultState();
    btnBuy->SetInteractable(false);
    popupController->Show();
}

void EventDiceBuyExtraPopup::Hide() {
    bubbles->SetDefaultState();
    popupController->Hide();
}

void EventDiceBuyExtraPopup::OnSelect() {
    btnBuy->SetInteractable(true);
}

Ref<BuyExtraBubbleView> EventDiceBuyExtraPopup::ChosenBubble() const {
    if (popupController->contentAlphaTween->Factor < kShownEnough) return {};
    return bubbles->selectedBubble;
}

} // namespace velmora
