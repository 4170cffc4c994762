#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Carries out what the sign-in, a notification or a push message has left for the start of the home screen.
class StartPrompts : public Component {
public:
    /// Follows `StaticData.NotificationClicksAction`, once.
    void CarryOutPendingAction();
    /// Offers a guest an account: once after her first day, and once more from the seventh.
    void RemindGuest();
    /// The special offer, the Christmas calendar and the daily reward, which all wait for a tutorial to end.
    void OpenWaitingPopups();

private:
    void OpenVipShopOnLogin();
    void OpenDailyRewardPopup();
    void CrossPromoSpawnStars(Vec2 position);

    PIECE(Node, rectTransContentParent);
};

} // namespace velmora
