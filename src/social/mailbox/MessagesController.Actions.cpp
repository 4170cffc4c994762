/*
 * Carries out what is picked from the options menu of a message or a category. Opening the menu
 * stores the selection, which the actions read, so it has to come first. Actions that need the
 * message again afterwards go through SendAction, which hands a copy of the selected record to the
 * answer's handler; the handler stops on a refusal, and otherwise removes the record or updates
 * its copies in the lists. Moves to another scene pass the selection on through shared state such
 * as StaticData and Arena.
 */
#include "social/mailbox/MessagesController.h"
#include "competitions/arena/Arena.h"
#include "competitions/arena/ChallengeCheck.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/templates/Templates.h"
#include "engine/text/RichText.h"
#include "platform/Platform.h"
#include "shell/GUIManager.h"
#include "social/mailbox/MessagesOptionsMenu.h"
#include "ui_kit/thumbs/PictureView.h"

// What the options menu of a message or of a category does, and the party invitation it may show.

namespace velmora {

namespace {

using SubType = MessageData::MessageSubType;
using ConnectionKind = MessageData::ConnectionType;

bool IsApplication(const MessageData& record) {
    return record.IsSubType(SubType::ClubApplication);
}

/// The club answers take the application's lady, or the inviting club.
std::string ClubRoute(const MessageData& record, const std::string& verb) {
    return (IsApplication(record) ? "guilds/application/new/" : "guilds/invitation/new/") + verb;
}

// Branches on the same test as ClubRoute, so route and field agree: rejecting an application sends
// lady_id to "guilds/application/new/reject", rejecting an invitation sends guild_id to
// "guilds/invitation/new/reject". A record that is not an application is taken for an invitation,
// so callers have to pass one of the two.
PostFields ClubFields(const MessageData& record) {
    if (IsApplication(record)) return {{"lady_id", record.ladyId}};
    return {{"guild_id", record.guildId}};
}

} // namespace

void MessagesController::OnOptionsMenuClick(const MessageData& messageData, const Node* target) {
    // Kept as a copy, because the menu's actions run later, when the row it came from may have
    // been reloaded or removed. UpdateRecord has to change this copy too.
    selectedMessageData = messageData;
    optionsMenu->Open(messageData, target);
}

void MessagesController::OnCategoryOptionsMenuClick(int categoryTypeId, const Node* btnOptions) {
    optionsMenu->Open(categoryTypeId, btnOptions);
    // DeleteAllFromCategoryConfirm reads this once the player has confirmed.
    selectedCategoryTypeId = categoryTypeId;
}

void MessagesController::CloseOptionsMenu() {
    if (optionsMenu->IsOpen()) optionsMenu->Close();
}

// Sends a request about the selected message. The handler gets the record as it was at sending, so
// an answer that comes after another message was selected still acts on the right one.
void MessagesController::SendAction(const std::string& route, PostFields fields, ActionDone done) {
    CloseOptionsMenu();
    WebCom::instance->Request(
        this, route, std::move(fields),
        [done = std::move(done), record = selectedMessageData](const Json& answer) { done(answer, record); },
        StartAction());
}

// The cover and the dead Back go however the request ends, also when no answer reaches its handler.
RequestSettings MessagesController::StartAction() {
    goLoading->SetActive(true);
    btnBack->SetInteractable(false);
    return {.onEnd = {this, &MessagesController::EndAction}};
}

// Undoes both steps of StartAction; a step added there needs its reverse here.
void MessagesController::EndAction() {
    goLoading->SetActive(false);
    btnBack->SetInteractable(true);
}

// Matches by id, as the lists hold their own copies of the record. The argument must not refer to
// an element of these lists: erasing moves the elements, and the record's type is still read after
// the first erase. The handlers pass the copy kept by SendAction.
void MessagesController::RemoveMessage(const MessageData& record) {
    std::erase_if(messagesList, [&](const MessageData& each) { return each.id == record.id; });
    MessagesList& list = ListOf(record.type);
    std::erase_if(list.data, [&](const MessageData& each) { return each.id == record.id; });
    list.ReloadFromCurrentPosition();
    // The last message of the list has gone, so the view goes back rather than stay empty.
    if (list.data.empty()) OnBackClick();
}

// Delete

void MessagesController::OnDeleteMessageClick() {
    GUIManager::instance->OpenConfirmationPopup(Translate("messages_message_delete_confirm"),
                                                {this, &MessagesController::OnDeleteMessageConfirm});
}

void MessagesController::OnDeleteMessageConfirm() {
    const MessageData& record = selectedMessageData;
    // Club invitations and applications have a delete route of their own, keyed by club or lady;
    // the other messages, club notices included, go by message id.
    if (record.type == Kind::Clubs && (record.IsSubType(SubType::ClubInvitation) || IsApplication(record))) {
        return SendAction(ClubRoute(record, "delete"), ClubFields(record),
                          Done(&MessagesController::OnDeleteMessageDone));
    }
    SendAction("messages/delete/by/id", {{"messageId", record.id}}, Done(&MessagesController::OnDeleteMessageDone));
}

void MessagesController::OnDeleteMessageDone(const Json& answer, const MessageData& record) {
    if (ShowRefusal(answer)) return;
    // Comes before the removal, which calls OnBackClick itself once the list is empty. Deleting
    // the last message from its preview therefore calls it twice.
    if (personalMessagePreviewed) OnBackClick();
    RemoveMessage(record);
    GUIManager::instance->ShowNotification(Translate("messages_delete_success"));
}

void MessagesController::DeleteAllFromCategory() {
    GUIManager::instance->OpenConfirmationPopup(Translate("messages_delete_all_confirm"),
                                                {this, &MessagesController::DeleteAllFromCategoryConfirm});
}

void MessagesController::DeleteAllFromCategoryConfirm() {
    CloseOptionsMenu();
    goLoading->SetActive(true);
    // This request concerns a category, not a message, so it does without SendAction and its
    // record.
    WebCom::instance->Request(this, "messages/delete/all/by/type", {{"type", std::to_string(selectedCategoryTypeId)}},
                              &MessagesController::DeleteAllFromCategoryDone, HidesLoading());
}

void MessagesController::DeleteAllFromCategoryDone(const Json& answer) {
    if (ShowRefusal(answer)) return;
    GUIManager::instance->ShowNotification(Translate("messages_delete_all_success"));
    // Back to no category, then fresh counters, since the deleted messages may have been counted.
    // After a refusal neither happens.
    selectedCategoryTypeId = 0;
    GetMessagesCounters();
}

// Reply, visits and report

void MessagesController::OnMessageReplyClick() {
    // Set before OpenCreateNewMessage, which shows the name as the recipient; SendNewMessage later
    // sends to the id.
    selectedLadyName = selectedMessageData.ladyName;
    selectedLadyId = selectedMessageData.ladyId;
    CloseOptionsMenu();
    OpenCreateNewMessage();
}

void MessagesController::OnVisitLadyClick() {
    CloseOptionsMenu();
    GUIManager::instance->OpenProfileByPlayerId(OpponentIdOf(selectedMessageData),
                                                {this, &MessagesController::OnBackClick});
}

void MessagesController::OnVisitClubClick() {
    // Both values are set before the scene changes, so that they hold this message's club by the
    // time the Guilds scene starts.
    StaticData.loadMyGuild = false;
    StaticData.enemyGuildId = selectedMessageData.guildId;
    ChangeScene("Guilds");
}

void MessagesController::OnReportMessageClick() {
    CloseOptionsMenu();
    // The id is copied because the report may be submitted after another message has been
    // selected; the callback then still marks the reported one.
    const std::string messageId = selectedMessageData.id;
    GUIManager::instance->OpenAbuseReport({
        .reportType = AbuseReportRequest::ReportType::Message,
        .playerId = selectedMessageData.playerId,
        .itemId = messageId,
        .text = selectedMessageData.message,
        .ladyName = selectedMessageData.ladyName,
        .onReportSubmitted = {this,
                              [this, messageId] {
                                  UpdateRecord(messageId, [](MessageData& record) { record.isReported = true; });
                              }},
    });
}

// Connections

void MessagesController::UpdateRecord(const std::string& messageId, const std::function<void(MessageData&)>& change) {
    // One message can live in several copies: the selection, the entry FindInList gives and the
    // rows of the five lists. The change runs on the ones with this id, so it should set a value,
    // as the report and connection callers do, rather than toggle or count.
    if (selectedMessageData.id == messageId) change(selectedMessageData);
    if (MessageData* record = FindInList(messageId)) change(*record);
    for (MessagesList* list : {&personalMessages, &notifications, &duelReports, &clubMessages, &announcements}) {
        for (MessageData& record : list->data) {
            if (record.id == messageId) change(record);
        }
    }
    // Reloaded so that the visible rows pick up the change; with no list shown there is nothing to
    // reload.
    if (IsListShown()) ListOf(selectedMessageData.type).ReloadFromCurrentPosition();
}

// Wraps a member handler into the function type that SendAction expects, tied to this controller.
MessagesController::ActionDone MessagesController::Done(void (MessagesController::*handler)(const Json&,
                                                                                            const MessageData&)) {
    return [this, handler](const Json& answer, const MessageData& record) { (this->*handler)(answer, record); };
}

// The local records change after the answer is accepted, not at the click, so a refused request
// leaves the displayed connection as it was.
void MessagesController::ChangeConnection(const std::string& route, PostFields fields, ConnectionKind connection) {
    SendAction(route, std::move(fields), [this, connection](const Json& answer, const MessageData& record) {
        if (!IsAccepted(answer)) return;
        UpdateRecord(record.id, [connection](MessageData& each) { each.connectionType = connection; });
        NotifyMessage(answer);
    });
}

// The type sent and the kind stored locally have to match: "0" goes with Friend here, "1" with
// Opponent and "2" with Ignore in the two methods below.
void MessagesController::OnAddAsFriendClick() {
    ChangeConnection("playerconnections/connection/add", {{"playerId", selectedMessageData.playerId}, {"type", "0"}},
                     ConnectionKind::Friend);
}

void MessagesController::OnAddAsOpponentClick() {
    ChangeConnection("playerconnections/connection/add",
                     {{"playerId", OpponentIdOf(selectedMessageData)}, {"type", "1"}}, ConnectionKind::Opponent);
}

void MessagesController::OnIgnoreClick() {
    ChangeConnection("playerconnections/connection/add", {{"playerId", selectedMessageData.playerId}, {"type", "2"}},
                     ConnectionKind::Ignore);
}

// No type is sent, whichever connection is being removed, and the records fall back to None.
void MessagesController::RemoveConnectionWithLady() {
    ChangeConnection("playerconnections/connection/delete", {{"playerId", OpponentIdOf(selectedMessageData)}},
                     ConnectionKind::None);
}

// Party

void MessagesController::OnInviteToPartyClick() {
    // Needs no record afterwards, so it bypasses SendAction: this call neither covers the view nor
    // blocks Back while the request runs. An answer without a message field shows nothing.
    WebCom::instance->Request(this, "party/planning/sendinvitations/send",
                              {{"ladiesIds[0]=", selectedMessageData.ladyId}}, [](const Json& answer) {
                                  if (answer.IsObject() && answer.Has("message")) NotifyMessage(answer);
                              });
    CloseOptionsMenu();
}

void MessagesController::OnViewInvitationClick() {
    SendAction("partycenter/get/party/invitation", {{"party_id", selectedMessageData.partyId}},
               [this](const Json& answer, const MessageData&) { OnViewInvitationDone(answer); });
}

void MessagesController::OnViewInvitationDone(const Json& answer) {
    // An answer that is not an object, or an empty one, holds no invitation to show, so the popup
    // is not opened.
    if (!answer.IsObject() || answer.Size() == 0) {
        return GUIManager::instance->ShowErrorPopup(Translate("view_invitation_error"));
    }
    popupInvitationController->Show();
    txtInvitationTitle->SetText(answer.TryGetString("invitation_title"));
    txtInvitationContent->SetText(answer.TryGetString("invitation_content"));
    const std::optional<DateTime> start = ParseDateTime(answer.TryGetString("start_date"));
    // A date that cannot be parsed leaves its place in the sentence empty. A parsed one reads as
    // day.month.year with a 24-hour time.
    txtInvitationStartDate->SetText(Translate("partycenter_invitation_start_time",
                                              start ? FormatDateTime(*start, "%d.%m.%Y, %H:%M") : std::string()));
    imgInvitationBg->Load(answer.TryGetString("background_image"));
    imgInvitationLady->Load(answer.TryGetString("hostlady_image"));
    imgInvitationBoy->Load(answer.TryGetString("boyfriend_image"));
}

// The type is the last part of the route, so it has to be a verb the server knows. The popup hides
// on any answer that arrives, a refusal too. StartAction is passed here directly because this path
// does not go through SendAction.
void MessagesController::OnAcceptOrRejectPartyInviteClick(const std::string& type) {
    WebCom::instance->Request(
        this, "partycenter/invitations/" + type, {{"party_id", selectedMessageData.partyId}},
        [this](const Json& answer) {
            ShowMessage(answer);
            popupInvitationController->Hide();
        },
        StartAction());
}

void MessagesController::OnGoToPartyCenterClick() {
    ChangeScene("PartyCenter");
}

// Clubs

void MessagesController::OnAcceptClubInviteApplyClick() {
    SendAction(ClubRoute(selectedMessageData, "accept"), ClubFields(selectedMessageData),
               Done(&MessagesController::OnAcceptInviteApplyDone));
}

// Once accepted, the request is settled, so the record is removed even if its kind matches neither
// text. Names are escaped before they go into the sentence, so that markup characters in them show
// as text.
void MessagesController::OnAcceptInviteApplyDone(const Json& answer, const MessageData& record) {
    if (ShowRefusal(answer)) return;
    if (IsApplication(record)) {
        GUIManager::instance->ShowErrorPopup(
            Translate("messages_clubs_accepted_application", EscapeMarkup(record.ladyName)));
    } else if (record.IsSubType(SubType::ClubInvitation)) {
        GUIManager::instance->ShowErrorPopup(
            Translate("messages_clubs_accepted_invite", EscapeMarkup(record.guildName)));
    }
    RemoveMessage(record);
}

void MessagesController::OnRejectClubInviteApplyClick() {
    SendAction(ClubRoute(selectedMessageData, "reject"), ClubFields(selectedMessageData),
               Done(&MessagesController::OnRejectInviteApplyDone));
}

void MessagesController::OnRejectInviteApplyDone(const Json& answer, const MessageData& record) {
    if (ShowRefusal(answer)) return;
    GUIManager::instance->ShowNotification(
        Translate(IsApplication(record) ? "messages_clubs_rejected_application" : "messages_clubs_rejected_invite"));
    RemoveMessage(record);
}

void MessagesController::OnBlockClubApplicationsClick() {
    SendAction("guilds/application/new/block", {{"lady_id", selectedMessageData.ladyId}},
               Done(&MessagesController::OnBlockClubApplicationsDone));
}

void MessagesController::OnBlockClubInvitationsClick() {
    SendAction("guilds/invitation/new/block", {{"guild_id", selectedMessageData.guildId}},
               Done(&MessagesController::OnBlockClubApplicationsDone));
}

// Serves both block requests above, and tells a blocked lady from a blocked club by the kind of
// the record that was sent.
void MessagesController::OnBlockClubApplicationsDone(const Json& answer, const MessageData& record) {
    if (ShowRefusal(answer)) return;
    GUIManager::instance->ShowErrorPopup(
        IsApplication(record) ? Translate("messages_clubs_applications_blocked", EscapeMarkup(record.ladyName))
                              : Translate("messages_clubs_invitations_blocked", EscapeMarkup(record.guildName)));
    RemoveMessage(record);
}

void MessagesController::OnGoToClubsClick() {
    ChangeScene("Clubs");
}

// Duels

void MessagesController::OnChallengeClick() {
    // The lady is the one of the report that was sent, whichever she selects while the answer is on its way.
    SendAction(ChallengeCheck::kRoute, ChallengeCheck::Fields(selectedMessageData.ladyId),
               [](const Json& answer, const MessageData& record) { ChallengeCheck::Apply(answer, record.ladyId); });
}

void MessagesController::OnPreviewDuelClick() {
    // The duel is stored in Arena's static fields before the transition, so that they are set when
    // the Arena scene starts.
    Arena::duelId = selectedMessageData.duelId;
    Arena::duelPass = selectedMessageData.duelPass;
    Close();
    GUIManager::instance->TransitionToNextScene("Arena");
}

void MessagesController::OnGoToStarHouseClick() {
    ChangeScene("StarHouse");
}

// Achievements and tickets

void MessagesController::OnShowAchievementsClick() {
    // The window destroys itself when it closes, so a new one is made whenever the last has gone.
    if (!achievementController) {
        achievementController = Templates::Create<PanelController>("Prefabs/Home/AchievementsWindow",
                                                                   GUIManager::instance->PanelContainer());
    }
    // Guards against a creation that gave no window; the click then does nothing.
    if (!achievementController) return;
    achievementController->node->SetActive(true);
    // Set before Open, so the name is already in place when the window opens.
    StaticData.openSpecificAchievement = selectedMessageData.achievementName;
    achievementController->Open();
}

void MessagesController::OnGoToResolvedTicketClick() {
    Platform::Current().device.OpenUrl(selectedMessageData.ticketUrl);
}

// The scene buttons here share this way out; the menu closes first, so it does not stay open over
// the transition.
void MessagesController::ChangeScene(const std::string& scene) {
    CloseOptionsMenu();
    GUIManager::instance->TransitionToNextScene(scene);
}

} // namespace velmora
