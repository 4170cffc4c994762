/*
 * Shows one dropdown of buttons for either a single message or a whole category, and routes its
 * presses to the mailbox's MessagesController. Bind connects the buttons to the controller's
 * handlers, and the two Open forms then set the title and choose which buttons are visible. Both
 * forms hide every entry before showing the ones that fit, so nothing carries over from the
 * previous opening. The handlers take no arguments; the message that the menu was opened for stays
 * in data.
 */
#include "social/mailbox/MessagesOptionsMenu.h"

#include "core/text/Translation.h"
#include "social/mailbox/MessagesController.h"

namespace velmora {

REGISTER_COMPONENT(MessagesOptionsMenu);

namespace {

// ResetOptions hides just the entries named here. An option that Entry maps but this list lacks
// would stay visible from one opening to the next, so a new option belongs in both.
constexpr MessageOption kAll[] = {
    MessageOption::Delete,
    MessageOption::DeleteAll,
    MessageOption::Reply,
    MessageOption::VisitLady,
    MessageOption::VisitClub,
    MessageOption::Report,
    MessageOption::AddAsFriend,
    MessageOption::RemoveFriend,
    MessageOption::Ignore,
    MessageOption::RemoveIgnore,
    MessageOption::InviteToParty,
    MessageOption::ClubAccept,
    MessageOption::ClubReject,
    MessageOption::BlockClubApplications,
    MessageOption::BlockClubInvites,
    MessageOption::Achievements,
    MessageOption::GoToClub,
    MessageOption::PartyViewInvitation,
    MessageOption::GoToPartyCenter,
    MessageOption::GoToTicket,
};

// Gives the translation key of a category's title, or null for a number without one: 6 gives
// "messages_clubs", 5 gives null.
const char* CategoryTag(int category) {
    switch (category) {
        case 1: return "messages_personal";
        case 2: return "messages_notifications";
        case 3: return "messages_payments";
        case 4: return "messages_fashion_duels";
        case 6: return "messages_clubs";
        case 9: return "messages_sent";
        case 10: return "messages_announcements";
        default: return nullptr;
    }
}

} // namespace

void MessagesOptionsMenu::Bind(MessagesController* panel) {
    mainController = panel;
    using C = MessagesController;
    // Each button is paired with a controller method, so a new entry needs a row here as well as a
    // case in Entry. Remove friend and remove ignore share RemoveConnectionWithLady.
    const std::pair<Button*, void (C::*)()> entries[] = {
        {goDelete.Get(), &C::OnDeleteMessageClick},
        {goDeleteAll.Get(), &C::DeleteAllFromCategory},
        {goReply.Get(), &C::OnMessageReplyClick},
        {goVisitLady.Get(), &C::OnVisitLadyClick},
        {goVisitLadyClub.Get(), &C::OnVisitClubClick},
        {goReport.Get(), &C::OnReportMessageClick},
        {goAddAsFriend.Get(), &C::OnAddAsFriendClick},
        {goRemoveFriend.Get(), &C::RemoveConnectionWithLady},
        {goIgnoreUser.Get(), &C::OnIgnoreClick},
        {goRemoveIgnore.Get(), &C::RemoveConnectionWithLady},
        {goInviteToParty.Get(), &C::OnInviteToPartyClick},
        {goClubAccept.Get(), &C::OnAcceptClubInviteApplyClick},
        {goClubReject.Get(), &C::OnRejectClubInviteApplyClick},
        {goBlockClubApplications.Get(), &C::OnBlockClubApplicationsClick},
        {goBlockClubInvites.Get(), &C::OnBlockClubInvitationsClick},
        {goAchievements.Get(), &C::OnShowAchievementsClick},
        {goGoToClub.Get(), &C::OnGoToClubsClick},
        {goPartyViewInvitation.Get(), &C::OnViewInvitationClick},
        {goGoToPartyCenter.Get(), &C::OnGoToPartyCenterClick},
        {goGoToTicket.Get(), &C::OnGoToResolvedTicketClick},
    };
    for (const auto& [button, action] : entries) button->onClick.Connect(panel, action);
}

// Maps an option to its button. The switch has no default, which lets compilers warn when a new
// option has no case; the return after it serves a value outside the enumeration.
Button& MessagesOptionsMenu::Entry(MessageOption option) const {
    switch (option) {
        case MessageOption::Delete: return *goDelete;
        case MessageOption::DeleteAll: return *goDeleteAll;
        case MessageOption::Reply: return *goReply;
        case MessageOption::VisitLady: return *goVisitLady;
        case MessageOption::VisitClub: return *goVisitLadyClub;
        case MessageOption::Report: return *goReport;
        case MessageOption::AddAsFriend: return *goAddAsFriend;
        case MessageOption::RemoveFriend: return *goRemoveFriend;
        case MessageOption::Ignore: return *goIgnoreUser;
        case MessageOption::RemoveIgnore: return *goRemoveIgnore;
        case MessageOption::InviteToParty: return *goInviteToParty;
        case MessageOption::ClubAccept: return *goClubAccept;
        case MessageOption::ClubReject: return *goClubReject;
        case MessageOption::BlockClubApplications: return *goBlockClubApplications;
        case MessageOption::BlockClubInvites: return *goBlockClubInvites;
        case MessageOption::Achievements: return *goAchievements;
        case MessageOption::GoToClub: return *goGoToClub;
        case MessageOption::PartyViewInvitation: return *goPartyViewInvitation;
        case MessageOption::GoToPartyCenter: return *goGoToPartyCenter;
        case MessageOption::GoToTicket: return *goGoToTicket;
    }
    return *goDelete;
}

void MessagesOptionsMenu::Open(const MessageData& message, const Node* target) {
    data = message;
    // Messages without a sender's name, such as the game's own, take the translated
    // administrator's name.
    txtName->SetText(message.ladyName.empty() ? Translate("global_admin_name") : message.ladyName);
    // The entries are chosen before the dropdown opens, so it never appears with the previous
    // message's set.
    SetOptions(message);
    dropdownController->Open(target);
}

void MessagesOptionsMenu::Open(int categoryTypeId, const Node* target) {
    // A category without a tag leaves the title as it was.
    if (const char* tag = CategoryTag(categoryTypeId)) txtName->SetText(Translate(tag));
    ResetOptions();
    goDeleteAll->node->SetActive(true);
    // With a null target the title and the entries are prepared, but the dropdown isn't opened.
    if (target) dropdownController->Open(target);
}

void MessagesOptionsMenu::SetOptions(const MessageData& message) {
    ResetOptions();
    // OptionsFor decides what fits the message; this loop only turns its answer into visible
    // buttons.
    for (MessageOption option : OptionsFor(message)) Entry(option).node->SetActive(true);
}

void MessagesOptionsMenu::ResetOptions() {
    for (MessageOption option : kAll) Entry(option).node->SetActive(false);
}

void MessagesOptionsMenu::Close() {
    dropdownController->Close();
}

} // namespace velmora
