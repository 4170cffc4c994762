#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "guilds/records/MemberData.h"
#include "ui_kit/indicators/LadyConnectionStatus.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

/// A member's card: her role, when she was last online, when she joined and what she gave the club.
class MemberInfoController : public Component {
public:
    void OpenMemberInfo(const MemberData& memberData);
    void OpenMemberProfile();

    MemberData memberData;
    PIECE(PopupController, popupController);
    PIECE(PictureView, avatar);
    PIECE(LadyConnectionStatus, onlineStatus);
    PIECE(Label, txtName);
    PIECE(Label, txtLevel);
    PIECE(Label, txtRole);
    PIECE(Label, txtLastOnline);
    PIECE(Label, txtJoined);
    PIECE(Label, txtDollars);
    PIECE(Label, txtEmeralds);
    PIECE(Label, txtDiamonds);
    PIECE(Button, btnProfile);

private:
    void OnCreate() override;
};

/// Gives a member another role; the president's own hands over the presidency after a question.
class MemberChangeRoleController : public Component {
public:
    void OpenChangeRole(const MemberData& memberData);
    void OnRoleToggle(MemberRole role);
    /// The role that the dialog's toggles pick.
    MemberRole ChosenRole() const { return chosen; }

    Signal<MemberData, MemberRole> onChangeRole;
    MemberData memberData;
    PIECE(PopupController, popupController);
    PIECE(PictureView, avatar);
    PIECE(LadyConnectionStatus, onlineStatus);
    PIECE(Label, txtName);
    PIECE(Label, txtLevel);
    PIECE(Label, txtRole);
    PIECE(Button, ToggleMember);
    PIECE(Button, ToggleVicePresident);
    PIECE(Button, TogglePresident);
    PIECE(Button, btnChange);

private:
    void OnCreate() override;
    void ShowChoice();
    MemberRole chosen = MemberRole::None;
};

} // namespace velmora
