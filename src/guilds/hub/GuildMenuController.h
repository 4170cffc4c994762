#pragma once

#include "engine/animation/Animator.h"
#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Image.h"
#include "guilds/records/GuildData.h"
#include "ui_kit/animators/Betweens.h"

namespace velmora {

class GuildsController;

/// The club screen's round menu button and its two rings: the duel entries by default, and the club's own entries
/// (info, chat, invite, edit, leave or delete) while the club's info shows. A guest without a club sees the
/// button's apply face.
class GuildMenuController : public Component {
public:
    void BindData(GuildsController& hub);
    void Refresh();
    void TriggerDuelStartInfoOnActiveDuel();
    void TriggerDefaultMenu();
    void TriggerGuildInfoMenu(MemberRole role, bool isDeletable);
    void HideGuildMenuButton();
    void ShowGuildMenuButton();
    void ToggleGuildMenuButtonActive();
    /// Usable or not; the entry takes the theme's look of either.
    void SetActiveButton(bool isActive, Button& button);
    void OnAttack();
    /// The hub's menu state changed; an open ring folds back, and the next tap opens the new state's.
    void OnStateChanged();
    /// Both rings gone at once, as when the button itself goes.
    void CloseRings();
    /// The banner slides out, or back in.
    void PlayBanner(bool isShown);

    bool IsMenuOpen = false;
    /// The duel mark on the button has been seen.
    bool IsNotificationShown = false;
    /// The duel countdown banner is out.
    bool IsDuelTimeRemainingShown = false;

    // The duel entries, which the duel panels answer.
    PIECE(Button, btnAttackInfo);
    PIECE(Button, btnSearch);
    PIECE(Button, btnDefenceInfo);
    PIECE(Button, btnDuelInfo);
    // The club's own entries.
    PIECE(Button, btnMyInfo);
    PIECE(Button, btnChat);
    PIECE(Node, goDelete);
    PIECE(Node, goLeave);
    PIECE(Node, goInvite);
    PIECE(Node, goEdit);
    PIECE(Node, goOpenMenu);
    PIECE(Button, btnOpenMenu);
    PIECE(Node, goDefaultIcon);
    PIECE(Node, goApplyIcon);
    PIECE(Node, goMenuNotification);
    PIECE(Node, goAttackNotification);
    PIECE(Node, goDefenceNotification);
    PIECE(Node, goDefaultRing);
    PIECE(Node, goInfoRing);
    /// Its triggers "DefaultSwitch" and "InfoMenuSwitch" open and fold the ring of either state.
    PIECE(Animator, animatorMenu);
    PIECE(Animator, animDuelTimeRemaining);
    PIECE(Node, goDuelTimeRemaining);
    PIECE(Label, txtDuelTimeRemaining);
    PIECE(BetweenAlpha, tweenBtnAlphaTransition);

    Ref<GuildsController> guildsController;

    /// The duel entries' taps, for the duel panels; while none listens, an entry says that it is not open yet.
    Signal<> onAttackInfo;
    Signal<> onChallengeSearch;
    Signal<> onDefenceInfo;
    Signal<> onDuelReplay;

private:
    void OnCreate() override;
    bool IsGuest() const;
    bool IsInDefaultState() const;
    /// The trigger that folds the ring now out, if one is.
    const char* OpenRingSwitch() const;
    void SetDuelEntries(bool canSearch);

    PIECE(Button, btnDelete);
    PIECE(Button, btnLeave);
    PIECE(Button, btnInvite);
    PIECE(Button, btnEdit);
};

} // namespace velmora
