/*
 * Declares a component that takes its hub through BindData and presents a duel in a popup, with a
 * second panel for the participants. The hub is held as a Ref, the widgets are PIECE members, and
 * the member rows are driven by a RecycledListController kept next to their ListView. Button
 * presses, search text, a timer's end and a server answer each have a handler of their own.
 */
#pragma once

#include "core/net/TapGuard.h"
#include "engine/ui/InputField.h"
#include "guilds/duels/ClubCardView.h"
#include "guilds/records/MemberData.h"
#include "ui_kit/lists/ListView.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

// A forward declaration is enough here because the header names the type only inside Ref; code
// that reaches into the hub must include its full header.
class GuildsController;

/// The duel that the club announced: the opponent's card, the countdown, taking part, and the members with the
/// participants first.
class AttackInfoController : public Component {
public:
    void BindData(Ref<GuildsController> hub);
    void Open();
    void Refresh();
    void OnClickParticipateInAttack();
    void OnParticipantsPanelOpen();
    void OnMemberSearch(const std::string& input);
    void OnClickGoToOtherGuild();

    Ref<GuildsController> guildsController;
    bool isViewLoaded = false;

    PIECE(PopupController, popupController);

private:
    void OnCreate() override;
    void OnTimerFinish();
    void OnParticipateDone(const Json& answer);
    Routine Reorder(bool reload);

    PIECE(ClubCardView, clubCard);
    PIECE(Node, goAttackTimeRemaining);
    PIECE(Timer, timeLeftToAttack);
    PIECE(Timer, timeLeftToAttackHelper);
    PIECE(Node, participateButtonGroup);
    PIECE(Node, showParticipantsButtonGroup);
    PIECE(Button, btnParticipate);
    PIECE(Button, btnShowParticipants);
    PIECE(Button, btnVisit);
    PIECE(Label, txtPopupParticipants);
    PIECE(Label, txtPanelParticipants);
    PIECE(PopupController, participantsPanel);
    PIECE(Node, goNoResults);
    PIECE(InputField, inputSearch);
    PIECE(ListView, scroller);
    RecycledListController<MemberData> members;
    TapGuard isJoining;
    bool isListReady = false;
};

} // namespace velmora
