#pragma once

#include <string>

#include "base/Json.h"
#include "engine/scene/Component.h"

namespace velmora {

class SpecialOfferRewardItem;
class TooltipController;

/// Fetches and lists the rewards of a special offer, each of which tells about itself when tapped.
class SpecialOfferRewards : public Component {
public:
    void GetSpecialOfferRewards(const std::string& specialOfferId);

private:
    void OnRewards(const Json& rewards);

    PIECE(SpecialOfferRewardItem, rewardItemPrefab);
    PIECE(Node, rewardItemContainer);
    PIECE(Node, goRewardsLoading);
    OPTIONAL_PIECE(TooltipController, tooltip);
    Lifetime request;
};

} // namespace velmora
