/*
 * Describes the selected item in a sheet that slides in and out with one tween. `Show` fills the
 * sheet before it moves, and a booster's countdown calls `Fill` again when it ends, so the texts
 * and button stay current.
 */
#include "store/inventory/InventoryFooter.h"

#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/controls/Button.h"
#include "store/inventory/InventoryItem.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

REGISTER_COMPONENT(InventoryFooter);

void InventoryFooter::Show(const InventoryItemData& item) {
    Fill(item);
    tweenFooterPos->PlayForward();
}

void InventoryFooter::Hide() {
    // The countdown belongs to the item just dismissed and must not refill a hidden footer.
    txtTimer->ResetTimer();
    tweenFooterPos->PlayReverse();
}

// A booster that runs out fills the footer again, without its timer.
void InventoryFooter::Fill(const InventoryItemData& item) {
    const auto [name, description] = item.GetCaption();
    selectedItemThumb->PopulateData(item);
    Translation::SetText(txtSelectedItemName, name);
    Translation::SetText(txtSelectedItemDesc, description);
    txtSelectedItemDesc->SetActive(!description.empty());
    goConsumeBtn->SetActive(item.IsConsumable());

    const int secondsLeft = item.SecondsLeft();
    goTimerParent->SetActive(secondsLeft > 0);
    if (secondsLeft > 0) {
        // The callback holds its own copy of the item, because the cell behind the reference may
        // be destroyed before the countdown ends.
        txtTimer->StartCountdown(secondsLeft, {this, [this, item] { Fill(item); }});
    } else {
        txtTimer->ResetTimer();
    }
}

} // namespace velmora
