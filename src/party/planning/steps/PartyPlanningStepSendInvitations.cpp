/*
 * Keeps a paged list of guests and lets her invite or remove them. Each time the step is enabled
 * the list is emptied and the first page requested; when the last loaded row comes into view, the
 * next page is asked for from that offset. guestsData holds what has been loaded, and guests.data
 * is set from it before each redraw, so a change has to reach both. Sending invitations reloads
 * the whole list, while removing a guest edits it in place.
 */
#include "party/planning/steps/PartyPlanningStepSendInvitations.h"

#include <algorithm>

#include "base/Strings.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PartyPlanningStepSendInvitations);

// A most of nought, or one that does not read, is no most: "7/0" would say she may invite no one.
std::string PartyPlanningStepSendInvitations::GuestCounter(int current, int most) {
    // 7 of 20 reads "7/20"; with a most of 0 it is just "7".
    return most > 0 ? std::to_string(current) + "/" + std::to_string(most) : std::to_string(current);
}

void PartyPlanningStepSendInvitations::OnCreate() {
    guests.Initiate<InvitationView>(recycledListGuests.Get());
    guests.onClick.Connect(this, &PartyPlanningStepSendInvitations::OnPressInvitationView);
    guests.onRecordShown.Connect(this, &PartyPlanningStepSendInvitations::OnRecordShown);
    btnInvite->onClick.Connect(this, &PartyPlanningStepSendInvitations::OnPressInvite);
    // The two callbacks let the picker ask about the current guests and the loading state at the
    // time it needs them, instead of holding copies.
    invitees.Bind({.search = ladyNameSearchPanel,
                   .send = btnExpandSend,
                   .isInvited = [this](const std::string& ladyId) { return IsGuest(ladyId); },
                   .isBusy = [this] { return IsLoading(); }});
    btnExpandSend->onClick.Connect(this, &PartyPlanningStepSendInvitations::OnPressExpandMenuSend);
    btnExpandProfile->onClick.Connect(this, &PartyPlanningStepSendInvitations::OnPressExpandMenuProfile);
    btnExpandKick->onClick.Connect(this, &PartyPlanningStepSendInvitations::OnPressExpandMenuKick);
}

void PartyPlanningStepSendInvitations::OnStarted() {
    PartyPlanningStepPanel::OnStarted();
    windowDialogs.Lift(*node, {ladyNameSearchPanel->node});
    Translation::SetTextByTag(txtTitle, "planning_sendinvitations_title");
    Translation::SetTextByTag(txtDescription, "planning_sendinvitations_description");
    Translation::SetTextByTag(txtHeader, "planning_sendinvitations_myguests");
}

// The search panel was handed to windowDialogs in OnStarted, so it is closed explicitly with the
// step; OnDetach then drops it.
void PartyPlanningStepSendInvitations::OnDisable() {
    PartyPlanningStepPanel::OnDisable();
    windowDialogs.Close();
}

void PartyPlanningStepSendInvitations::OnDetach() {
    windowDialogs.Drop();
}

// Every showing lists her guests afresh, from the first.
void PartyPlanningStepSendInvitations::OnEnable() {
    PartyPlanningStepPanel::OnEnable();
    ReloadGuests();
}

// Clearing guestsData also resets the paging, since RequestPage takes its offset from the list's
// size.
void PartyPlanningStepSendInvitations::ReloadGuests() {
    guestsData.clear();
    guests.data.clear();
    guests.ReloadFromCurrentPosition();
    RequestPage();
}

void PartyPlanningStepSendInvitations::RequestPage() {
    // Raised before the request, so that OnRecordShown cannot ask for the same page twice. The
    // offset is the number of rows loaded: "0" at first, "20" after a page of 20.
    isWaitingForStepDataResponse = true;
    GetStepData(std::to_string(guestsData.size()));
}

void PartyPlanningStepSendInvitations::OnGetStepDataDone(const Json& answer) {
    const Json& data = answer["data"];
    // The page's rows are read first: a bad one refuses the page before anything shown changes.
    const std::vector<InvitationData> page = InvitationData::ParseList(data["guests"]);
    isStepCompleted = ReadCompleted(answer);
    currentGuests = ParseInt(data["guestsCount"].Text()).value_or(0);
    // Lowercased so that "False" counts as "false"; that or an empty text means there is no limit.
    // A text such as "50" sets one, and an unreadable one becomes 0, which GuestCounter leaves
    // out.
    const std::string most = ToLower(data["maxGuests"].Text());
    if (most != "false" && !most.empty()) maxGuests = ParseInt(most).value_or(0);
    hasMaxGuests = most != "false" && !most.empty();
    ShowCounter();
    txtHeader->SetActive(!page.empty());
    guestsData.insert(guestsData.end(), page.begin(), page.end());
    guests.data = guestsData;
    guests.ReloadFromCurrentPosition();
    // Lowered only after the redraw, so a last row shown during it does not request another page.
    isWaitingForStepDataResponse = false;
}

void PartyPlanningStepSendInvitations::ShowCounter() {
    txtItems->SetText(GuestCounter(currentGuests, hasMaxGuests ? maxGuests : 0));
}

// The next page, once the last loaded guest comes into view.
void PartyPlanningStepSendInvitations::OnRecordShown(int index) {
    // With 20 rows loaded, only index 19 passes. If currentGuests is also 20, everything is loaded
    // and the next check stops.
    if (isWaitingForStepDataResponse || index + 1 != static_cast<int>(guestsData.size())) return;
    if (static_cast<int>(guestsData.size()) == currentGuests) return;
    RequestPage();
}

// Finding ladies

void PartyPlanningStepSendInvitations::OnPressInvite() {
    ladyNameSearchPanel->Show();
}

// Searches only the pages loaded so far, not the server's full list.
bool PartyPlanningStepSendInvitations::IsGuest(const std::string& ladyId) const {
    return std::ranges::any_of(guestsData, [&](const InvitationData& guest) { return guest.ladyId == ladyId; });
}

void PartyPlanningStepSendInvitations::OnPressExpandMenuSend() {
    if (invitees.IsEmpty() || IsLoading()) return;
    WebCom::instance->Request(this, "party/planning/sendinvitations/send", invitees.Fields(stepKey),
                              &PartyPlanningStepSendInvitations::OnInvitationsSent, Loading());
}

void PartyPlanningStepSendInvitations::OnInvitationsSent(const Json& answer) {
    if (!answer.IsObject()) return;
    NotifyMessage(answer);
    // Without acceptance the chosen ladies are kept, so she can send them again.
    if (!IsAccepted(answer)) return;
    invitees.Clear();
    // The server has her guests now: the list and its count show them at once, not at the next showing.
    ReloadGuests();
}

// A guest's menu

void PartyPlanningStepSendInvitations::OnPressInvitationView(const InvitationData& guest) {
    // Remembered for the menu's buttons, which are pressed later and take the guest's id from
    // here.
    selectedInvitation = guest;
    txtExpandMenuName->SetText(guest.name);
    dropdownMenu->Open(InvitationView::RowOf(*recycledListGuests->node, guest.ladyId));
}

void PartyPlanningStepSendInvitations::OnPressExpandMenuProfile() {
    dropdownMenu->Close();
    GUIManager::instance->OpenProfileByLadyId(selectedInvitation.ladyId);
}

void PartyPlanningStepSendInvitations::OnPressExpandMenuKick() {
    // Tested before the menu closes, so a press during loading leaves it open for another try.
    if (IsLoading()) return;
    KickLadyRequest(selectedInvitation.ladyId);
    dropdownMenu->Close();
}

void PartyPlanningStepSendInvitations::KickLadyRequest(const std::string& ladyId) {
    WebCom::instance->Request(
        this, "party/planning/sendinvitations/kickout", {{"step", stepKey}, {"lady_id", ladyId}},
        [this, ladyId](const Json& answer) { OnKickLadyRequestDone(ladyId, answer); }, Loading());
}

void PartyPlanningStepSendInvitations::OnKickLadyRequestDone(const std::string& ladyId, const Json& answer) {
    if (!answer.IsObject()) return;
    // A refused kick keeps her: the row and the count stay as the server has them.
    if (IsRefusal(answer)) return ShowMessage(answer);
    // The count and the list shrink together, which keeps the paging in step: with 20 of 40
    // loaded, a removal leaves 19 of 39, and the next page starts at 19.
    currentGuests -= 1;
    ShowCounter();
    const auto guest =
        std::ranges::find_if(guestsData, [&](const InvitationData& each) { return each.ladyId == ladyId; });
    // She may no longer be in the list if it was reloaded during the request, so the end is
    // checked before erasing.
    if (guest != guestsData.end()) guestsData.erase(guest);
    guests.data = guestsData;
    guests.ReloadFromCurrentPosition();
}

} // namespace velmora
