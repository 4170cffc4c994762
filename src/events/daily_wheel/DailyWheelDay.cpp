/*
 * Fills one streak milestone; both amount labels get the same text, so the locked and the unlocked
 * block show equal amounts whichever is active.
 */
#include "events/daily_wheel/DailyWheelDay.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(DailyWheelDay);

void DailyWheelDay::Set(const std::string& dayText, bool isLocked, const std::string& rewardAmount) {
    Translation::SetText(txtDay, dayText);
    Translation::SetText(txtAmountUnlocked, rewardAmount);
    Translation::SetText(txtAmountLocked, rewardAmount);
    lockedContent->SetActive(isLocked);
    unlockedContent->SetActive(!isLocked);
}

} // namespace velmora
