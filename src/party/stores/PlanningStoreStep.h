#pragma once

#include <optional>

#include "base/Json.h"
#include "core/state/records/Places.h"

namespace velmora {

/// A planning step's data as a store of the step reads it: what it sells, how far the step is, and its discounts.
struct PlanningStoreStep {
    struct LoyaltyCard {
        int id = 0;
        int discount = 0;
    };

    /// Keys and values that are missing leave the defaults. A "loyalCard" that is no object is no card either, but
    /// leaves the card that the game holds as it was (`keepsLoyaltyCard`).
    static PlanningStoreStep Parse(const Json& answer);

    /// `Furniture`, `Lady` or `Boy` for the three step keys that have a store, and nothing for any other.
    static std::optional<StoreType> StoreOf(const std::string& stepKey);

    /// Puts the card where every cart of the game reads it. Without a "loyalCard" she has none; one that is no
    /// object says nothing of her card, which stays as the last answer left it.
    void HandOverLoyaltyCard() const;
    /// The promotion, and else the loyalty card.
    int DiscountPercent() const;

    bool isCompleted = false;
    /// The answer's "step", if it has one.
    std::optional<std::string> stepKey;
    bool hasData = false;
    std::string cartType;
    std::string storeId;
    int currentCount = 0;
    int goalCount = 0;
    std::optional<LoyaltyCard> loyaltyCard;
    bool keepsLoyaltyCard = false;
    int promotionDiscount = 0;
};

} // namespace velmora
