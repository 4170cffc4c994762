#pragma once

#include "notices/thumbs/RewardThumb.h"

namespace velmora {

/// One reward of a special offer.
class SpecialOfferRewardItem : public RewardThumb {
public:
    void PopulateRewardData(const Json& inputData);

private:
    /// Null for a kind whose picture is downloaded.
    SpritePtr IconOf(const std::string& type) const;
    void PopulateCloth(const Json& reward, GameColors::Category defaultPalette);
    void LoadAmount(const Json& reward);

    PROPERTY(SpritePtr, pictureSlotsSprite, {});
    PROPERTY(SpritePtr, albumSlotsSprite, {});
    PROPERTY(SpritePtr, outfitSlotsSprite, {});
};

} // namespace velmora
