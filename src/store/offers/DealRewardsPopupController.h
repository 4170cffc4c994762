#pragma once

#include "notices/opened_items/EventGiftOpenedItemsPopup.h"

namespace velmora {

/// Shows what a deal has granted, under the server's own title and text.
class DealRewardsPopupController : public EventGiftOpenedItemsPopup {
public:
    /// Takes the payload of the live event "show_deal_rewards".
    static void Open(const Json& data);

    static inline Ref<DealRewardsPopupController> instance;

private:
    PIECE(Label, txtTitle);
    PIECE(Label, txtDescription);
};

} // namespace velmora
