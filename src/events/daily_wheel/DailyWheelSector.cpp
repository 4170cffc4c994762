/*
 * Labels a sector once at creation, then switches its blocks by the streak: with `daysForUnlock`
 * 7, day 6 is locked and day 7 open.
 */
#include "events/daily_wheel/DailyWheelSector.h"

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(DailyWheelSector);

void DailyWheelSector::OnCreate() {
    for (const Ref<Label>& label : txtLevel) Translation::SetText(label, "x\n" + Translate("hud_wheel_level"));
    if (txtDays) Translation::SetText(txtDays, Translate("hud_wheel_day_newline", daysForUnlock));
}

void DailyWheelSector::UpdateView(int dayCount) {
    const bool isLocked = dayCount < daysForUnlock;
    if (lockedBlock) lockedBlock->SetActive(isLocked);
    // A sector without a locked block stays visible even below its day.
    unlockedBlock->SetActive(!isLocked || !lockedBlock);
}

} // namespace velmora
