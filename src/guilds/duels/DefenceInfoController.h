#pragma once

#include "engine/ui/controls/Button.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

class GuildsController;

/// The duel announced against the club: the challenger's card and the countdown.
class DefenceInfoController : public Component {
public:
    void BindData(Ref<GuildsController> hub);
    void Open();
    void Refresh();
    void OnClickGoToOtherGuild();
    bool IsViewLoaded() const { return isViewLoaded; }

    Ref<GuildsController> guildsController;
    bool isViewLoaded = false;

    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void OnTimerFinish();

    PIECE(SmallGuildLogoFitter, guildLogo);
    PIECE(Label, enemyName);
    PIECE(Label, txtAttackingGuildFame);
    PIECE(Label, txtAttackingGuildLevel);
    PIECE(Label, txtAttackingGuildMembers);
    PIECE(Label, txtAttackingGuildAverageLevel);
    PIECE(Node, goDefenceTimeRemaining);
    PIECE(Timer, timeLeftToDefence);
    PIECE(Timer, timeLeftToDefenceHelper);
    PIECE(Button, btnVisit);
};

} // namespace velmora
