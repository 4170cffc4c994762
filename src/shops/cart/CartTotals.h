#pragma once

#include "avatar/items/ItemBase.h"

namespace velmora {

/// What a cart costs the player as she stands: after her loyalty card, and with diamonds for the emeralds she lacks.
struct CartTotals {
    static CartTotals Of(const std::vector<ItemPtr>& items);
    /// With that percentage off in place of her loyalty card's; `countsLostPoints` false adds only the points gained.
    static CartTotals Of(const std::vector<ItemPtr>& items, int discountPercent, bool countsLostPoints = true);

    /// To the nearest whole amount; a half is not given away.
    static int Discounted(int total, int percent);

    /// What she must top up before she can pay, dollars first; nothing when she has enough.
    std::optional<Price> Shortfall() const;

    int totalDollars = 0;
    int totalEmeralds = 0;
    int totalDiamonds = 0;
    int totalFashionPoints = 0;
    bool diamondsCoverEmeralds = false;

private:
    void HandleNotEnoughEmeralds();
};

} // namespace velmora
