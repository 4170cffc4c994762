#pragma once

#include <string>
#include <string_view>

#include "base/Json.h"
#include "core/state/records/Resource.h"

namespace velmora {

/// An amount of one currency.
struct Price {
    Resource currency = Resource::None;
    int amount = 0;

    /// Reads a record such as {"currency": "3", "amount": "20"}; a missing value gives `None` or 0.
    static Price Parse(const Json& record, std::string_view amountKey = "amount",
                       std::string_view currencyKey = "currency");

    /// The currency as requests and the spending check take it: "1", "2" or "3".
    std::string CurrencyCode() const;

    /// How much the player lacks, once diamonds have stood in for missing emeralds one for one.
    int Missing() const;
    bool IsAffordable() const { return Missing() == 0; }

    /// The diamonds that an emerald price takes because the player's emeralds do not cover it.
    int DiamondsForEmeralds() const;

    bool operator==(const Price&) const = default;
};

} // namespace velmora
