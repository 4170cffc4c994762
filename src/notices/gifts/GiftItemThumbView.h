#pragma once

#include <string>

#include "core/state/records/Resource.h"
#include "notices/thumbs/RewardThumb.h"

namespace velmora {

/// One thing in a gift.
class GiftItemThumbView : public RewardThumb {
public:
    /// The currency that an entry of this type pays, if any.
    static Resource CurrencyOf(std::string_view type);

    void PopulateData(const Json& giftData);
    void PopulateBackground(const std::string& url) { ShowPicture(url); }

private:
    PROPERTY(SpritePtr, wheelSpinSprite, {});
};

} // namespace velmora
