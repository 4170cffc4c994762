/*
 * Animates a gain of dust as two bars and a count. Set puts the old amount on one bar and the new
 * one on the other; PlayRewardAnimation then runs ShowProgress, which moves the first up to the
 * second. Set must come first, because it stores the amounts and arms the one refresh.
 */
#include "notices/rewards/RewardViewDust.h"

#include <cmath>

#include "core/state/PlayerData.h"
#include "core/text/Utilities.h"
#include "engine/time/Time.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

REGISTER_COMPONENT(RewardViewDust);

void RewardViewDust::Set(const RewardDataDust& data) {
    currentData = data;
    isResourcesUpdated = false;
    imgProgressCurrent->SetFillAmount(FillOf(data.previous));
    imgProgressNew->SetFillAmount(FillOf(data.current));
    txtAmount->SetText(fmt::format("+ {}", int64_t{data.current} - data.previous));
}

Routine RewardViewDust::ShowProgress() {
    const auto [previous, current, target] = currentData;
    co_await Seconds(fillDuration);
    int shown = previous;
    ShowCount(shown);
    for (float elapsed = 0; elapsed < fillDuration; elapsed += Time::Delta()) {
        const float dust = std::lerp(previous, current, elapsed / fillDuration);
        imgProgressCurrent->SetFillAmount(FillOf(dust));
        // Counts whole units: from 3 to 5, the text changes to 4 halfway, and the 5 is usually
        // left to the lines after the loop.
        if (dust >= shown + 1.0f) ShowCount(shown = static_cast<int>(dust));
        co_await NextFrame();
    }
    imgProgressCurrent->SetFillAmount(FillOf(current));
    if (shown < current) ShowCount(current);
    if (current >= target && int64_t{current} - previous >= 1) {
        RewardAnimations::Instance->IncreaseEmeraldsAnimation(node->WorldPosition(),
                                                              Utilities::ClampToInt(int64_t{current} - previous));
    }
    UpdateResources();
}

// With no target the bar counts as full, which also avoids dividing by zero; 30 of 40 fills 0.75.
float RewardViewDust::FillOf(float dust) const {
    return currentData.target > 0 ? Clamp01(dust / currentData.target) : 1;
}

void RewardViewDust::ShowCount(int dust) {
    txtAmount->SetText(fmt::format("{}/{}", dust, currentData.target));
    // A wiggle returns to the scale that it began at, which may be the middle of the last one.
    txtAmount->node->SetScale(1);
    RewardAnimations::Instance->WiggleTransform(txtAmount->node, 0.3f, false);
}

void RewardViewDust::UpdateResources() {
    // Both the end of the animation and OnDetach come here; the flag lets just the first through.
    if (std::exchange(isResourcesUpdated, true)) return;
    if (GUIManager::instance && !PlayerData.token.empty()) GUIManager::instance->UpdatePlayerResources();
}

} // namespace velmora
