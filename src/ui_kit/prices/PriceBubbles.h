#pragma once

#include <optional>
#include <vector>

#include "base/Json.h"
#include "ui_kit/prices/BuyExtraBubbleView.h"

namespace velmora {

/// The row of packs in a buy dialog, of which the player chooses one:
///
///     packs->PopulateData(answer["prices"]);
///     if (const auto price = packs->SelectedPrice()) spending.Pay(*price, {this, &Game::BuyPack});
class PriceBubbles : public Component {
public:
    struct Pack {
        int amount = 0;
        Price price;
    };

    /// Fills the bubbles in order from a list, or from an object's values, of {"amount", "price": {"currency",
    /// "amount"}}. Bubbles beyond the packs are hidden, and cannot be chosen.
    void PopulateData(const Json& pricesData);
    /// The same from packs that a game has read in its own way.
    void ShowPacks(const std::vector<Pack>& packs);
    /// Highlights this one alone; a hidden one is refused.
    void SelectBubble(BuyExtraBubbleView* bubble);
    /// Forgets the choice; each time the dialog opens or closes.
    void SetDefaultState();

    std::optional<Price> SelectedPrice() const;
    /// Which pack, in the order that they were filled, is chosen; none before a choice.
    std::optional<size_t> SelectedIndex() const;

    PIECES(BuyExtraBubbleView, bubbles);
    Ref<BuyExtraBubbleView> selectedBubble;
    Signal<Ref<BuyExtraBubbleView>> onSelect;

private:
    void OnCreate() override;
};

} // namespace velmora
