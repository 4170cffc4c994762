#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "engine/ui/Label.h"
#include "engine/ui/graphics/Group.h"
#include "events/map/zone/EventMapsFlyingSpecialReward.h"
#include "ui_kit/animators/Transitions.h"
#include "ui_kit/thumbs/ItemThumbView.h"

namespace velmora {

/// The reward kinds of the map's answers, by the integer "type".
enum class EventsRewardType {
    None = 0,
    Clothes = 1,
    Emeralds = 2,
    RandomItem = 3,
    Dollars = 4,
    ApartmentItem = 5,
    Appearance = 9,
    BoyfriendClothes = 14,
    FashionPoints = 18,
    BoyfriendAppearance = 25,
    DollarsMedium = 29,
    DollarsLarge = 30,
    FashionPointsLarge = 31,
    EmeraldsRange = 32,
};

/// What an opened square held, rising from it. Resources fly to their counters; a piece of clothing flies to the
/// header, and counts once it has arrived.
class EventMapFloatingReward : public Component {
public:
    /// The reward kinds by their words, as the server names them elsewhere.
    static const std::map<std::string, int>& rewardTypeMap();
    /// Two parts split at "|", each trimmed, on two lines; a text without "|" is one part.
    static std::string BoosterText(const std::string& tooltip);

    void PopulateData(const Json& reward, Action onSpecialRewardReceive);
    /// The rise's end.
    void OnAnimationEnd();
    /// Where a piece of clothing flies, on the canvas.
    void SetFlightTarget(Vec2 target) { flyingReward->targetPosition = target; }

    bool isRewardSpecial = false;

private:
    void ShowSpecialItem(const Json& item);
    void ShowResource(EventsRewardType type, const Json& reward);
    Routine KeepBoosterTextInside();

    PIECE(ItemThumbView, thumbView);
    PIECE(Node, goBoosterTooltip);
    PIECE(Label, txtBoosterTooltip);
    PIECE(Node, goResourceReward);
    PIECE(Node, goDollars);
    PIECE(Node, goEmeralds);
    PIECE(Node, goFashionPoints);
    PIECE(Label, txtResourceAmount);
    PIECE(EventMapsFlyingSpecialReward, flyingReward);
    PIECE(Group, riser);
    PROPERTY(float, riseHeight, 150);
    PROPERTY(float, riseSeconds, 1);
    Transitions transitions;
    Action onSpecialRewardReceive;
};

} // namespace velmora
