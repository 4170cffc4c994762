#include "store/inventory/InventoryFooter.h"

#include <fmt/format.h>

#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/layout/LineGroup.h"
#include "store/inventory/InventoryItem.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

REGISTER_COMPONENT(InventoryFooter);

void InventoryFooter::Show(const InventoryItemData& item) {
    const auto [name, description] = item.GetCaption();
    selectedItemThumb->PopulateData(item);
    Translation::SetText(txtSelectedItemName, name);
    Translation::SetText(txtSelectedItemDesc, description);
    txtSelectedItemDesc->SetActive(!description.empty());
    goConsumeBtn->SetActive(item.IsConsumable());

    footerTimerCoroutine.Stop();
    footerTimerCoroutine = StartRoutine(CountDown(item));
    tweenFooterPos->PlayForward();
}

void InventoryFooter::Hide() {
    footerTimerCoroutine.Stop();
    tweenFooterPos->PlayReverse();
}

Routine InventoryFooter::CountDown(InventoryItemData item) {
    while (const int seconds = item.SecondsLeft()) {
        goTimerParent->SetActive(true);
        txtTimer->SetText(fmt::format("{:02}:{:02}:{:02}", seconds / 3600, seconds / 60 % 60, seconds % 60));
        co_await Seconds(1);
    }
    goTimerParent->SetActive(false);
}

} // namespace velmora
