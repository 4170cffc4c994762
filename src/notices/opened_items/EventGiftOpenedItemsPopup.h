#pragma once

#include "base/Json.h"
#include "engine/ui/Label.h"
#include "notices/opened_items/EventGiftOpenedItemThumbView.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/tooltips/TooltipController.h"

namespace velmora {

/// Lists what came out of a gift, a chest or a deal, as in "Prefabs/Panels/OpenedItems".
class EventGiftOpenedItemsPopup : public Component {
public:
    /// The rewards are a list, or an object's members; the warnings are a list of texts, if there are any.
    void Open(const Json& itemsRawData, const Json& warningMessages = {});

    PIECE(PopupController, popupController);

private:
    void AddReward(const Json& reward);

    PIECE(Label, txtWarningMessages);
    PIECE(EventGiftOpenedItemThumbView, openedItemThumbPrefab);
    PIECE(Node, container);
    PIECE(TooltipController, tooltip);
};

} // namespace velmora
