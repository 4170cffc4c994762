#include "events/daily_rewards/DailyRewardsCell.h"

#include "core/text/Translation.h"

namespace velmora {
namespace {

// What is done is drawn faint.
constexpr Color kDone{1, 1, 1, 89.f / 255};

} // namespace

REGISTER_COMPONENT(DailyRewardsCell);

void DailyRewardsCell::SetHeader(int day) {
    Translation::SetText(txtDay, Translate("daily_rewards_day", day));
}

void DailyRewardsCell::SetCurrentDay() {
    node->SetScale(currentDayScale);
    // Above its neighbours, without leaving its place in the row.
    node->SetDrawsOnTop(true);
    currentDayGlow->SetActive(true);
    btnClaim->SetActive(true);
    btnClaim->SetInteractable(true);
    raysRotation->PlayForward();
}

void DailyRewardsCell::SetPreviousDay() {
    previousDayOverlay->SetActive(true);
    checkMark->SetActive(true);
    imgDay->SetColor(kDone);
    for (const Ref<Image>& reward : imgRewards) reward->SetColor(kDone);
}

} // namespace velmora
