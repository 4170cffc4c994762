#pragma once

#include <string>

#include "base/Json.h"
#include "core/state/records/ItemsPreviewType.h"
#include "core/state/records/Price.h"

namespace velmora {

/// One gift of a party's wish list.
struct PartyGiftData {
    static PartyGiftData Parse(const Json& entry);

    /// Bought already, or not one that she may give.
    bool IsLocked() const { return isBought || !canBeOwned; }
    /// A gift that she cannot have, of a kind that shows only on someone else, has nothing to preview.
    bool CanBePreviewed() const;

    std::string giftId;
    /// What a gift names when it is sent.
    std::string wishId;
    bool isBought = false;
    std::string buyerName;
    bool canBeOwned = false;
    /// Why it cannot be given, when the server says so in words.
    std::string cantBeOwnedDesc;
    bool isItemOwned = false;
    int colorId = -1;
    /// -1 for none.
    int fashionPoints = -1;
    Price price;
    std::string thumbUrl;
    Json rawData;
    ItemsPreviewType previewType = ItemsPreviewType::None;
};

} // namespace velmora
