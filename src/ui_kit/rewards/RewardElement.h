#pragma once

#include "base/Callback.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/graphics/Image.h"
#include "ui_kit/animators/Transitions.h"

namespace velmora {

/// One row of a reward panel: an amount or the progress to a target, its currency, and an optional bonus for a video.
/// Revealed by `PlayTransition`, it runs its `RewardAction` once, which flies the reward to the header.
class RewardElement : public Component {
public:
    /// "+5" without a target, else "3/10".
    void SetRewardText(int current, int target);
    /// The bonus button shows only for an amount.
    void SetAdAmount(int value);
    /// The amount as a promotion shows it: white, with a red outline.
    void UpdatePromoAmountText();
    void UpdateAmountTextColor(Color newColor);
    /// Fetches an event's currency once; the row keeps the first that arrives.
    void SetEventCurrencyIcon(const std::string& eventId);
    /// Grows the row's background after `showDelay` and then runs the reward. A row without that look wiggles at once.
    void PlayTransition(float showDelay, float duration, Transitions* transitions = nullptr);
    /// Runs `RewardAction` once since the row was enabled, if it is shown and has something to give.
    void TriggerRewardAction();
    /// Shows `currentValue` of `targetValue`, then counts up to `newValue` over `duration`, never down. The caller
    /// starts it on the row: `row->StartRoutine(row->AnimateTargetProgress(...))`.
    Routine AnimateTargetProgress(int currentValue, int newValue, int targetValue, float initialDelay, float rollDelay,
                                  float duration);

    /// Each runs its action; the first two forget it, so that a second tap does nothing.
    void OnPress();
    void OnAdPress();
    void OnPressPersistent();

    int RewardAmount() const { return rewardAmount; }
    int RewardTarget() const { return rewardTarget; }
    int AdAmount() const { return adAmount; }
    void SetRewardAmount(int value);
    void SetRewardTarget(int value);
    bool IsRewardActionTriggered() const { return isRewardActionTriggered; }
    bool EventCurrencyIconUpdated() const { return eventCurrencyIconUpdated; }

    Action RewardAction;
    Action OnPressAction;
    Action OnAdPressAction;

    OPTIONAL_PIECE(Group, content);
    OPTIONAL_PIECE(Node, imgBackground);
    PIECE(Image, imgCurrency);
    PIECE(Label, txtAmount);

private:
    void OnCreate() override;
    void OnEnable() override { isRewardActionTriggered = false; }
    void OnCurrencyArrived(const SpritePtr& sprite);
    void SetAmount(int value);

    OPTIONAL_PIECE(Label, txtAdAmount);
    OPTIONAL_PIECE(Button, goAdOption);
    /// Which tap the row's own button makes.
    PROPERTY(bool, pressIsPersistent, false);
    PROPERTY(Color, promoOutlineColor, Color::FromBytes(236, 36, 4));

    bool isRewardActionTriggered = false;
    int rewardAmount = 0;
    int rewardTarget = 0;
    int adAmount = 0;
    bool eventCurrencyIconUpdated = false;
    bool isCurrencyRequested = false;
    Transitions ownTransitions;
};

} // namespace velmora
