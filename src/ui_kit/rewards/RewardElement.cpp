/*
 * Keeps a reward row's numbers, label and taps in step, and reveals the row. The amount and target
 * setters store their value and redraw one label from both. `PlayTransition` hides the content and
 * grows the background, and the end of that step runs `TriggerRewardAction`, which shows the
 * content, wiggles it and calls the owner's action. Enabling the row clears the flag that holds
 * this to one run. `AnimateTargetProgress` is a coroutine that counts through the same setters.
 */
#include "ui_kit/rewards/RewardElement.h"

#include <cmath>

#include "core/net/WebCom.h"
#include "core/state/ServerData.h"
#include "core/text/Utilities.h"
#include "ui_kit/animators/Wiggle.h"

namespace velmora {

REGISTER_COMPONENT(RewardElement);

namespace {

constexpr float kContentWiggleSeconds = 0.45f;
constexpr float kAmountWiggleSeconds = 0.3f;

std::string Formatted(int value) {
    return Utilities::FormatNumbers(value, true, false);
}

} // namespace

void RewardElement::OnCreate() {
    if (auto* button = node->Get<Button>()) {
        // `pressIsPersistent` is read at each tap, not when the button is connected.
        button->onClick.Connect(this, [this] { pressIsPersistent ? OnPressPersistent() : OnPress(); });
    }
    if (goAdOption) goAdOption->onClick.Connect(this, &RewardElement::OnAdPress);
}

void RewardElement::SetRewardText(int current, int target) {
    // Zero and negative targets both count as no target.
    txtAmount->SetText(target < 1 ? "+" + Formatted(current) : Formatted(current) + "/" + Formatted(target));
}

void RewardElement::SetRewardAmount(int value) {
    rewardAmount = value;
    SetRewardText(rewardAmount, rewardTarget);
}

void RewardElement::SetRewardTarget(int value) {
    rewardTarget = value;
    SetRewardText(rewardAmount, rewardTarget);
}

void RewardElement::SetAdAmount(int value) {
    adAmount = value;
    // The amount is stored before this check, so `AdAmount` answers even for a row without the
    // button.
    if (!goAdOption) return;
    goAdOption->node->SetActive(value > 0);
    goAdOption->node->SetScale(1);
    if (txtAdAmount) txtAdAmount->SetText("+" + Formatted(value));
}

void RewardElement::UpdatePromoAmountText() {
    txtAmount->SetColor(Color::White());
    txtAmount->SetShadowColor(Color::Clear());
    txtAmount->SetOutlineColor(promoOutlineColor);
    txtAmount->SetOutline(2);
}

void RewardElement::UpdateAmountTextColor(Color newColor) {
    txtAmount->SetColor(newColor);
}

void RewardElement::SetEventCurrencyIcon(const std::string& eventId) {
    if (eventCurrencyIconUpdated || isCurrencyRequested) return;
    // Set before the request goes out and left set, so a later call does nothing, even with
    // another event's id.
    isCurrencyRequested = true;
    const std::string path = ServerData.assets_url + "img/mobile/events/" + eventId + "/event-currency.png";
    WebCom::instance->SpriteRequest(this, path, [this](const SpritePtr& sprite) { OnCurrencyArrived(sprite); });
}

// A failed picture arrives blank, and counts as the row's picture all the same.
void RewardElement::OnCurrencyArrived(const SpritePtr& sprite) {
    imgCurrency->SetSprite(sprite);
    eventCurrencyIconUpdated = true;
}

void RewardElement::PlayTransition(float showDelay, float duration, Transitions* transitions) {
    Transitions& sequence = transitions ? *transitions : ownTransitions;
    if (!imgBackground || !content) {
        // `showDelay` goes unused on this path, and `duration` is used on this path alone: the
        // full reveal takes `Transitions::kDuration`.
        TriggerRewardAction();
        Wiggle(sequence, node, duration);
        return;
    }
    content->SetAlpha(0);
    imgBackground->SetScale({0, 1});
    const Vec2 scale = node->Scale();
    sequence.SequenceBegin();
    // Scales the node from its own scale to the same one, which changes nothing to see and serves
    // as the wait of `showDelay`.
    sequence.ScaleTransform(node, scale, scale, showDelay);
    sequence.Step().ScaleTransform(imgBackground.Get(), {0, 1}, {1, 1}, Transitions::kDuration,
                                   {this, &RewardElement::TriggerRewardAction});
    sequence.SequenceEnd();
}

void RewardElement::TriggerRewardAction() {
    // These cases return before the flag is set, so a row that was hidden or had no amount can
    // still run its action on a later call.
    if (isRewardActionTriggered || !node->IsActiveInTree() || rewardAmount <= 0) return;
    // Set before the action is called, so an action that comes back into this method finds it
    // done.
    isRewardActionTriggered = true;
    if (RewardAction) RewardAction();
    if (!content) return;
    content->SetAlpha(1);
    content->node->SetScale(1);
    Wiggle(ownTransitions, content->node, kContentWiggleSeconds);
}

Routine RewardElement::AnimateTargetProgress(int currentValue, int newValue, int targetValue, float initialDelay,
                                             float rollDelay, float duration) {
    co_await Seconds(initialDelay);
    // Assigned directly, because `SetRewardAmount` redraws the label from both values;
    // `SetRewardTarget` would first show the new target beside the old amount.
    rewardTarget = targetValue;
    SetRewardAmount(currentValue);
    Wiggle(ownTransitions, txtAmount->node, kAmountWiggleSeconds);
    co_await Seconds(rollDelay);
    for (float left = duration;;) {
        co_await NextFrame();
        left -= Time::Delta();
        // Time is up: the loop ends without a step, and the check after it sets `newValue`, which
        // rounding down may not have reached.
        if (left < 0) break;
        const float share = duration > 0 ? Clamp01(1 - left / duration) : 1;
        // Rounds down: from 3 to 10, half way through gives 3 + 7 * 0.5 = 6.5, so 6.
        const int value = static_cast<int>(std::floor(currentValue + (newValue - currentValue) * share));
        // Frames that land on the same number leave the label alone, so it wiggles only when the
        // number rises.
        if (value > rewardAmount) SetAmount(value);
    }
    if (newValue > rewardAmount) SetAmount(newValue);
}

void RewardElement::SetAmount(int value) {
    SetRewardAmount(value);
    Wiggle(ownTransitions, txtAmount->node, kAmountWiggleSeconds);
}

void RewardElement::OnPress() {
    // The action is taken out before it is called, so one that sets a new `OnPressAction` while it
    // runs keeps it for the next tap.
    if (Action action = std::exchange(OnPressAction, {})) action();
}

void RewardElement::OnAdPress() {
    if (Action action = std::exchange(OnAdPressAction, {})) action();
}

void RewardElement::OnPressPersistent() {
    if (OnPressAction) OnPressAction();
}

} // namespace velmora
