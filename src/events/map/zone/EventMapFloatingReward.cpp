/*
 * Shows a won reward rising from its place on the map and sends its gains flying. PopulateData
 * resets the view, then passes a special reward with an item to ShowSpecialItem and the rest to
 * ShowResource, and starts the fade and the rise. When the rise ends, OnAnimationEnd destroys an
 * ordinary reward, while a special one goes on to flyingReward together with the caller's
 * callback.
 */
#include "events/map/zone/EventMapFloatingReward.h"

#include "base/Strings.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/text/GameColors.h"
#include "core/text/Utilities.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

using enum EventsRewardType;

// Compares plain integers, so a number outside the listed types is simply not special.
bool IsSpecial(int type) {
    for (const EventsRewardType special : {Clothes, ApartmentItem, Appearance, BoyfriendClothes, BoyfriendAppearance})
        if (type == static_cast<int>(special)) return true;
    return false;
}

/// Its own position on the canvas: where the particles start.
Vec2 Start(const Node& node) {
    return node.CanvasPosition();
}

} // namespace

REGISTER_COMPONENT(EventMapFloatingReward);

const std::map<std::string, int>& EventMapFloatingReward::rewardTypeMap() {
    // Built once, on the first call, and shared by later callers as a constant.
    static const std::map<std::string, int> map = {
        {"clothes", 1},
        {"emeralds", 2},
        {"boosters", 3},
        {"dollars_small", 4},
        {"apartment_items", 5},
        {"appearance", 9},
        {"backgrounds", 11},
        {"fashion_points_small", 18},
        {"dollars_medium", 29},
        {"dollars_large", 30},
        {"fashion_points_large", 31},
        {"emeralds_range", 32},
    };
    return map;
}

std::string EventMapFloatingReward::BoosterText(const std::string& tooltip) {
    // Only the first bar splits the text: "Speed | Twice as fast" becomes "Speed" and "Twice as
    // fast" on two lines, and a later bar stays in the second. Without a bar the text is just
    // trimmed.
    const size_t bar = tooltip.find('|');
    if (bar == std::string::npos) return std::string(Trim(tooltip));
    return std::string(Trim(tooltip.substr(0, bar))) + "\n" + std::string(Trim(tooltip.substr(bar + 1)));
}

void EventMapFloatingReward::PopulateData(const Json& reward, Action onReceive) {
    onSpecialRewardReceive = std::move(onReceive);
    // Everything optional is switched off first, so each branch below turns on just what it needs.
    thumbView->node->SetActive(false);
    thumbView->ToggleColorCorner(false);
    thumbView->ToggleFashionPoints(false);
    thumbView->ToggleRawImage(false);
    goBoosterTooltip->SetActive(false);
    goResourceReward->SetActive(false);
    for (Node* icon : {&*goDollars, &*goEmeralds, &*goFashionPoints}) icon->SetActive(false);

    const int type = reward.At("type").AsInt();
    // Type None is logged and goes no further: no rise starts, so the callback is not reached from
    // here.
    if (type == static_cast<int>(None)) {
        AnalyticsManager::LogError("No such type");
        return;
    }
    isRewardSpecial = IsSpecial(type);
    // A special type without an item is shown as a resource, but isRewardSpecial stays true and
    // decides how the rise ends.
    if (isRewardSpecial && reward["item"].HasValue()) {
        ShowSpecialItem(reward["item"]);
    } else {
        ShowResource(static_cast<EventsRewardType>(type), reward);
    }
    node->SetActive(true);
    // The fade takes the first sixth of the rise: with a rise of 3 seconds it is done after 0.5.
    transitions.FadeCanvasGroup(riser, 0, 1, riseSeconds / 6);
    transitions.MoveTransformLocal(riser->node, {}, {0, riseHeight}, riseSeconds,
                                   {this, &EventMapFloatingReward::OnAnimationEnd});
}

void EventMapFloatingReward::ShowSpecialItem(const Json& item) {
    thumbView->node->SetActive(true);
    thumbView->SetUpItemThumb();
    // Missing points become "0", so the label and the parsed amount for the flight below come from
    // the same text.
    const std::string points = item["fashion_points"].HasValue() ? item["fashion_points"].Text() : "0";
    // The corner needs both the item's type and its colour. The colour is narrowed to 8 bits, so
    // only 0 to 255 come through unchanged.
    if (item["type"].HasValue() && item["color"].HasValue()) {
        thumbView->ApplyItemColorCorner(
            GameColors::GetAt(item["type"].Text(), static_cast<uint8_t>(item["color"].AsInt())));
    }
    thumbView->UpdateFashionPoints(points);
    RewardAnimations::Instance->IncreasePopularityAnimation(Start(*node), ParseInt(points).value_or(0), LerpType::Lerp);
    thumbView->Load(item.TryGetString("thumb"));
}

void EventMapFloatingReward::ShowResource(EventsRewardType type, const Json& reward) {
    const int amount = reward.TryGetInt("amount");
    txtResourceAmount->SetText(std::to_string(amount));
    const bool hasItem = reward["item"].HasValue();
    // The thumb and the plain amount exclude each other, depending on whether the reward carries
    // an item.
    thumbView->node->SetActive(hasItem);
    goResourceReward->SetActive(!hasItem);
    RewardAnimations& flights = *RewardAnimations::Instance;
    // The sizes of one currency share an icon and a flight; only the amount differs.
    switch (type) {
        case Emeralds:
        case EmeraldsRange:
            goEmeralds->SetActive(true);
            flights.IncreaseEmeraldsAnimation(Start(*node), amount, LerpType::Lerp);
            break;
        case Dollars:
        case DollarsMedium:
        case DollarsLarge:
            goDollars->SetActive(true);
            flights.IncreaseDollarsAnimation(Start(*node), amount, LerpType::Lerp);
            break;
        case FashionPoints:
        case FashionPointsLarge:
            goFashionPoints->SetActive(true);
            flights.IncreasePopularityAnimation(Start(*node), amount, LerpType::Lerp);
            break;
        case RandomItem: {
            thumbView->SetUpConsumableThumb();
            // The flight to the inventory uses the thumb's sprites, so it starts from the load's
            // callback. The amount is captured by value because that callback may outlive this
            // call.
            thumbView->Load(reward["item"].TryGetString("thumb"), ThumbTypes::Consumable,
                            {this, [this, amount] {
                                 RewardAnimations::Instance->InventoryReward(thumbView->imageHandler->Sprites(), amount,
                                                                             Start(*node), ThumbTypes::Consumable);
                             }});
            goBoosterTooltip->SetActive(true);
            // The text is set before the routine starts, since the bounds measured there depend on
            // its length.
            txtBoosterTooltip->SetText(BoosterText(Utilities::TryGetTooltip(reward)));
            StartRoutine(KeepBoosterTextInside());
            break;
        }
        // Other types get no flight, just the thumb or the amount chosen above.
        default: break;
    }
}

/// The booster's words stay within the screen's width, also at its edges.
Routine EventMapFloatingReward::KeepBoosterTextInside() {
    // The tooltip was only just switched on and given its text, so its bounds are read after the
    // frame's layout.
    co_await EndOfFrame();
    const Node* canvas = node->Parent();
    if (!canvas) co_return;
    const Rect text = goBoosterTooltip->CanvasBounds();
    const Rect bounds = canvas->CanvasBounds();
    Vec2 position = goBoosterTooltip->CanvasPosition();
    // Moves the text by its overhang plus 0.1, to end just inside the edge: a left side at -12
    // against an edge at 0 shifts it right by 12.1. Text that overhangs on both sides is corrected
    // on the left only.
    if (text.min.x < bounds.min.x) {
        position.x += bounds.min.x - text.min.x + 0.1f;
    } else if (text.max.x > bounds.max.x) {
        position.x -= text.max.x - bounds.max.x + 0.1f;
    }
    goBoosterTooltip->SetCanvasPosition(position);
}

void EventMapFloatingReward::OnAnimationEnd() {
    // An ordinary reward has nothing more to show. A special one must keep its node, because
    // flyingReward still has to play.
    if (!isRewardSpecial) return node->Destroy();
    flyingReward->Play(flyingReward->node->CanvasPosition(), onSpecialRewardReceive);
}

} // namespace velmora
