#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "base/Json.h"
#include "core/state/Deadline.h"

namespace velmora {

/// One kind of consumable that the player holds.
struct InventoryItemData {
    /// The server knows more, but only these are listed.
    enum class Type { EnergyPack = 2, Booster = 3, EventGift = 5 };

    struct Caption {
        std::string name;
        std::string description;
    };

    /// In the order shown: gifts and then boosters, the newest first, and then energy packs, the largest first.
    static std::vector<InventoryItemData> ParseList(const Json& list);

    Caption GetCaption() const;
    bool IsInTab(std::string_view tabType) const;
    bool IsConsumable() const { return type != Type::Booster || canBeConsumed; }
    /// The seconds for which a booster stays in effect.
    int SecondsLeft() const;

    std::string itemId;
    Type type = Type::EnergyPack;
    std::string itemName;
    std::string tooltipText;
    std::string thumbUrl;
    int itemsAmount = 0;
    bool canBeConsumed = false;
    Deadline expireTime;
    /// The diamonds that open it before `freeConsumeDate`; 0 when it is free.
    int consumePrice = 0;
    std::string freeConsumeDate;
};

} // namespace velmora
