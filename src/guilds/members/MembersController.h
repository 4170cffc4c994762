/*
 * Declares the members panel, which ties together the list, the options menu, the two member
 * dialogs and the invitation popup. It works on the club record of a hub that it refers to but
 * does not hold itself, so BindData comes before the other calls. A row's menu sets
 * selectedMemberData and the option handlers read it, while the invitation keeps its own choice in
 * selectedLadyId.
 */
#pragma once

#include "core/net/TapGuard.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "guilds/members/MemberInfoController.h"
#include "guilds/members/MemberView.h"
#include "ui_kit/lists/RecycledListController.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/pickers/DropdownMenuController.h"
#include "ui_kit/search/SearchLadyNameScrollController.h"

namespace velmora {

// Declared ahead because references and a Ref are enough here; the source file includes the full
// type.
class GuildsController;

/// The members of her club, by role and level, and what her role lets her do with them: their cards and
/// profiles, roles and the presidency, expelling, inviting a lady by name, leaving, and deleting a club of one.
class MembersController : public Component {
public:
    void BindData(GuildsController& hub);
    void OpenMembersList();
    bool IsShown() const { return membersPanel->isPanelOpened; }
    // Copies the club's members once; clear areMembersLoaded to make it copy them again.
    void Refresh();
    void OnMembersControllerHide();
    void OnMemberSearch(const std::string& input);
    void OpenMemberOptionsMenu(MemberView* memberView);
    void OpenMemberInfo(const MemberData& memberData);
    void OnOpenMemberInfoPopupClick();
    void OnOpenMemberProfileClick();
    void OnOpenChangeRolePopupClick();
    // Sends the request without asking first; ChangeToPresident puts a confirmation before it.
    void ChangeRole(const MemberData& member, MemberRole role);
    void ChangeToPresident(const MemberData& member);
    void OnClickKick();
    void OnOpenLeavePopupClick();
    void OnClickLeave();
    void OnClickDeleteGuild();
    void OpenInviteMembersPopup();
    void SearchByLadyName();
    void OnSearchLadyNameResultClicked(const LadySearchResultData& ladyData);
    void OnClickInviteNewMember();
    void OnBackClick();
    void OnMemberOpen(MemberView* memberView);
    void OnMemberClose();

    Ref<GuildsController> guildsController;
    // A copy taken when the options menu opens; empty before that and after an accepted kick.
    std::optional<MemberData> selectedMemberData;
    // Set by picking a search result, and read when the invitation is sent.
    std::string selectedLadyId;
    std::string selectedLadyName;
    bool areMembersLoaded = false;
    // Keeps a second tap from sending the same invitation while it is held.
    TapGuard isButtonClicked;
    // The rows on show, possibly filtered and sorted. Changes to the club itself belong in the
    // hub's guildData, or the next search will lose them.
    RecycledListController<MemberData> members;

    PIECE(PanelController, membersPanel);
    PIECE(Label, memberCountField);
    PIECE(ListView, membersList);
    PIECE(InputField, inputMemberSearch);
    PIECE(Node, goNoResults);
    PIECE(DropdownMenuController, memberOptions);
    PIECE(Label, txtOptionsTitle);
    PIECE(Button, btnOptionInfo);
    PIECE(Button, btnOptionProfile);
    PIECE(Button, btnOptionRole);
    PIECE(Button, btnOptionKick);
    PIECE(Button, btnOptionLeave);
    PIECE(Button, btnOptionDelete);
    PIECE(MemberInfoController, memberInfo);
    PIECE(MemberChangeRoleController, memberChangeRole);
    PIECE(PopupController, leavePopup);
    PIECE(Label, txtLeaveTitle);
    PIECE(Button, btnLeaveConfirm);
    PIECE(PopupController, invitePopup);
    PIECE(Node, goInviteSearch);
    PIECE(Node, goInviteMessage);
    PIECE(InputField, inputInviteName);
    PIECE(Button, btnInviteSearch);
    PIECE(Node, goSearchLoading);
    PIECE(SearchLadyNameScrollController, inviteResults);
    PIECE(Label, txtInviteLadyName);
    PIECE(InputField, inputInviteMessage);
    PIECE(Label, txtInviteMessage);
    PIECE(Button, btnInviteSend);
    PIECE(Button, btnInviteBack);

private:
    void OnCreate() override;
    // Both routines wait a frame before they finish, so the list is not yet in its final state
    // when the caller goes on.
    Routine OrderList();
    Routine ScrollToTop();
    void ShowCounters();
    void OnRoleChanged(const Json& answer, const MemberData& member, MemberRole role);
    void OnKicked(const Json& answer, const std::string& ladyId);
    void OnLeft(const Json& answer);
    void OnDeleted(const Json& answer);
    void OnFound(const Json& answer);
    void OnInvited(const Json& answer);
    // Clears the player's membership and reloads the club scene; called after an accepted leave or
    // delete.
    void EndMembership();
    bool IsPresident() const;
    void KeepMenuClearOf(PopupController& popup);

    // True between hiding the round menu for a dialog and showing it again.
    bool isMenuAsideForDialog = false;
    // Handle of the OrderList routine started last.
    RoutineHandle ordering;
    Ref<MemberView> openMemberView;
};

} // namespace velmora
