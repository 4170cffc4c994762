/*
 * Declares the defence popup, which is bound to the hub by BindData, shown by Open, and keeps two
 * timers for one countdown.
 */
#pragma once

#include "engine/ui/controls/Button.h"
#include "guilds/duels/ClubCardView.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class GuildsController;

/// The duel announced against the club: the challenger's card and the countdown.
class DefenceInfoController : public Component {
public:
    void BindData(Ref<GuildsController> hub);
    void Open();
    void OnClickGoToOtherGuild();

    // Empty until BindData has run; the visit and timer handlers test it before they use it.
    Ref<GuildsController> guildsController;

    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void OnTimerFinish();

    PIECE(ClubCardView, clubCard);
    PIECE(Node, goDefenceTimeRemaining);
    PIECE(Timer, timeLeftToDefence);
    PIECE(Timer, timeLeftToDefenceHelper);
    PIECE(Button, btnVisit);
};

} // namespace velmora
