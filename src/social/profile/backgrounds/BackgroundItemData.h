#pragma once

#include <string>

#include "base/Json.h"
#include "core/state/records/Price.h"

namespace velmora {

/// A background or a pet that a photo or a profile can take, owned or for sale.
struct BackgroundItemData {
    /// A "backgrounds/get" entry: "unlocked" alone, whatever its value, makes it hers.
    static BackgroundItemData ParseBackground(const Json& entry);

    std::string id;
    std::string thumbUrl;
    std::string imageUrl;
    bool isOwned = false;
    int minLevel = 0;
    int price = 0;
    Resource currencyType = Resource::None;
};

/// Her own backgrounds first, the newest (highest id) first; those for sale stay in the server's order.
void SortBackgrounds(std::vector<BackgroundItemData>& backgrounds);

} // namespace velmora
