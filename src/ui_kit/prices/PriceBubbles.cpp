/*
 * Spreads a list of packs over a fixed row of bubbles and keeps at most one of them chosen. Packs
 * come parsed from JSON or ready-made, and both ways end in ShowPacks, which also drops the old
 * choice. A bubble's tap leads to SelectBubble, which moves the highlight and then tells onSelect.
 */
#include "ui_kit/prices/PriceBubbles.h"

#include <algorithm>

namespace velmora {

REGISTER_COMPONENT(PriceBubbles);

void PriceBubbles::OnCreate() {
    for (BuyExtraBubbleView* bubble : bubbles) {
        bubble->onClick.Connect(this, [this](const Ref<BuyExtraBubbleView>& tapped) { SelectBubble(tapped.Get()); });
    }
}

void PriceBubbles::PopulateData(const Json& pricesData) {
    std::vector<Pack> packs;
    const auto read = [&packs](const Json& pack) {
        packs.push_back({.amount = pack.TryGetInt("amount"), .price = Price::Parse(pack["price"])});
    };
    if (pricesData.IsList()) {
        for (const Json& pack : pricesData.Items()) read(pack);
    } else if (pricesData.IsObject()) {
        for (const auto& [key, pack] : pricesData.Members()) read(pack);
    }
    ShowPacks(packs);
}

void PriceBubbles::ShowPacks(const std::vector<Pack>& packs) {
    // Pack and bubble share an index. Two packs in a row of three hide the third bubble; packs
    // beyond the last bubble are not shown.
    for (size_t index = 0; index < bubbles.size(); ++index) {
        BuyExtraBubbleView* bubble = bubbles[index];
        // A bubble left with another list's pack would sell that pack at its price.
        bubble->SetActive(index < packs.size());
        if (index < packs.size())
            bubble->PopulateData(packs[index].amount, packs[index].price.currency, packs[index].price.amount);
    }
    SetDefaultState();
}

void PriceBubbles::SelectBubble(BuyExtraBubbleView* bubble) {
    if (bubble && !bubble->node->IsActive()) return;
    if (selectedBubble) selectedBubble->Highlight(false);
    // Stored before onSelect fires, so a listener can already ask for the selected price or index.
    // Null clears the choice without a signal, while choosing the same bubble again signals once
    // more.
    selectedBubble = bubble;
    if (!bubble) return;
    bubble->Highlight(true);
    onSelect(bubble);
}

void PriceBubbles::SetDefaultState() {
    selectedBubble = nullptr;
    for (BuyExtraBubbleView* bubble : bubbles) bubble->Highlight(false);
}

std::optional<size_t> PriceBubbles::SelectedIndex() const {
    const auto found = std::ranges::find(bubbles, selectedBubble);
    // A chosen bubble from outside this row has a price but no index.
    if (!selectedBubble || found == bubbles.end()) return std::nullopt;
    return static_cast<size_t>(found - bubbles.begin());
}

std::optional<Price> PriceBubbles::SelectedPrice() const {
    if (!selectedBubble) return std::nullopt;
    return selectedBubble->GetPrice();
}

} // namespace velmora
