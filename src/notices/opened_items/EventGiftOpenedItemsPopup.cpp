/*
 * Fills the popup with one thumbnail for each reward, then joins the warnings into a single label
 * that is hidden when there are none. Each thumbnail opens the popup's one shared tooltip when
 * pressed.
 */
#include "notices/opened_items/EventGiftOpenedItemsPopup.h"

#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "notices/preview/PreviewRules.h"

namespace velmora {

REGISTER_COMPONENT(EventGiftOpenedItemsPopup);

void EventGiftOpenedItemsPopup::Open(const Json& itemsRawData, const Json& warningMessages) {
    popupController->Show();
    // Without this a second opening would add its rewards to the last one's.
    container->DestroyChildren();
    for (const Json& reward : itemsRawData.Items()) AddReward(reward);
    for (const auto& [key, reward] : itemsRawData.Members()) AddReward(reward);

    // Every line ends with a break, the last one too.
    std::string warnings;
    for (const std::string& line : TextsOf(warningMessages.Items())) warnings += line + "\n";
    txtWarningMessages->SetActive(!warningMessages.Items().empty());
    Translation::SetText(txtWarningMessages, warnings);
}

void EventGiftOpenedItemsPopup::AddReward(const Json& reward) {
    const Ref view = Utilities::AddChild(container, openedItemThumbPrefab);
    view->PopulateData(reward);
    // The view is captured by value, since the local is gone by the time of a press.
    view->button->onClick.Connect(this, [this, view] { view->ShowTooltip(*tooltip); });
}

} // namespace velmora
