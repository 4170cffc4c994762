#pragma once

#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "ui_kit/gestures/Draggable.h"
#include "ui_kit/thumbs/EventItemThumbView.h"

namespace velmora {

/// A drawer at the foot of an event's screen with the rewards that can be won there, as "Kit/Rewards/RewardsDrawer".
/// While it is pulled out a blocker lies behind it, and a tap there sends it back.
class RewardsDrawer : public Component {
public:
    /// A thumbnail of the reward, at the end of the drawer.
    EventItemThumbView* AddReward(const EventItemThumbData& reward, bool hasProgress = true);
    void Clear();
    /// Shows the blocker exactly while the drawer is out.
    void OnDraggableRewardsToggle();
    /// The first time it opens, the list glides once, to show that it scrolls.
    void OnRewardsPanelOpen();
    bool IsOpen() const { return dragBottomRewards->state == Draggable::State::End; }
    /// Back sends a drawer that is out back first, as a tap beside it would; false when none is out.
    static bool CloseOpenOnBack();

    Signal<Ref<EventItemThumbView>> onThumbClick;

    PIECE(Draggable, dragBottomRewards);
    PIECE(Node, goDraggableBackgroundBlocker);
    PIECE(ScrollView, scrollRectRewards);
    PIECE(Node, rewardRequiredParent);

private:
    void OnCreate() override;

    OPTIONAL_PIECE(Button, btnGrip);
    PROPERTY(std::string, rewardPrefab, "Kit/Pictures/EventItemThumb");
    PROPERTY(Vec2, firstOpenVelocity, {0, 333});
    bool isRewardsFirstOpen = true;
};

} // namespace velmora
