/*
 * Declares a menu component that serves two cases through overloads of Open: a message, with
 * entries chosen from its contents, or a category number. Bind has to come before the first press,
 * since it gives the buttons their actions.
 */
#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "social/mailbox/MessageOptions.h"
#include "ui_kit/pickers/DropdownMenuController.h"

namespace velmora {

class MessagesController;

/// The menu of one message, with the entries that fit it, or of a category, with Delete all.
class MessagesOptionsMenu : public Component {
public:
    void Bind(MessagesController* panel);
    void Open(const MessageData& message, const Node* target);
    void Open(int categoryTypeId, const Node* target);
    // Changes the visible entries alone; the title, data and the dropdown's state are left as they
    // are.
    void SetOptions(const MessageData& message);
    void ResetOptions();
    void Close();
    // Read from the node itself, so there is no separate flag to keep in step.
    bool IsOpen() const { return node->IsActive(); }

    // Written by the message form of Open; opening for a category leaves it unchanged.
    MessageData data;

private:
    Button& Entry(MessageOption option) const;

    PIECE(DropdownMenuController, dropdownController);
    PIECE(Label, txtName);
    PIECE(Button, goDelete);
    PIECE(Button, goDeleteAll);
    PIECE(Button, goReply);
    PIECE(Button, goVisitLady);
    PIECE(Button, goVisitLadyClub);
    PIECE(Button, goReport);
    PIECE(Button, goAddAsFriend);
    PIECE(Button, goRemoveFriend);
    PIECE(Button, goIgnoreUser);
    PIECE(Button, goRemoveIgnore);
    PIECE(Button, goInviteToParty);
    PIECE(Button, goClubAccept);
    PIECE(Button, goClubReject);
    PIECE(Button, goBlockClubApplications);
    PIECE(Button, goBlockClubInvites);
    PIECE(Button, goAchievements);
    PIECE(Button, goGoToClub);
    PIECE(Button, goPartyViewInvitation);
    PIECE(Button, goGoToPartyCenter);
    PIECE(Button, goGoToTicket);
    Ref<MessagesController> mainController;
};

} // namespace velmora
