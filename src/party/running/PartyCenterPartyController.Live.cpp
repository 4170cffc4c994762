/*
 * Joins the socket rooms listed in partySocketRooms and routes their events to handlers that
 * update currentParty and the views. Those handlers leave at once when no party is open. A change
 * in the guest counts starts the guest list over through ClearGuestsList and GetGuestsList. The
 * countdowns run beside this: the gift cooldown feeds a tooltip, and the end of the party's time
 * leads through a popup to CloseParty.
 */
#include "party/running/PartyCenterPartyController.h"
#include "base/Strings.h"
#include "core/net/GameSocketManager.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "ui_kit/tooltips/TooltipController.h"

// What keeps the party live: its rooms on the game socket with their events, and its timers.

namespace velmora {

// Sockets

void PartyCenterPartyController::JoinPartySocketRoom() {
    GameSocketManager* socket = GameSocketManager::Instance.Get();
    // Without a socket or rooms no handler is subscribed either.
    if (!socket || partySocketRooms.empty()) return;
    for (const std::string& room : partySocketRooms) socket->JoinSocketRoom(room);
    // A viewer gets just the guests, roomSaved and partyVote events, since the program, chat and
    // missions panes are shut to her.
    if (!Is(Role::Viewer)) {
        SubscribePartyEvent("chat", &PartyCenterPartyController::OnSocketChatEvent);
        SubscribePartyEvent("program", &PartyCenterPartyController::OnSocketProgramEvent);
        SubscribePartyEvent("quests", &PartyCenterPartyController::OnSocketQuestsEvent);
        SubscribePartyEvent("activeMission", &PartyCenterPartyController::OnSocketActivateMission);
    }
    SubscribePartyEvent("guests", &PartyCenterPartyController::OnSocketGuestsEvent);
    SubscribePartyEvent("roomSaved", &PartyCenterPartyController::OnSocketRoomSavedEvent);
    SubscribePartyEvent("partyVote", &PartyCenterPartyController::OnSocketPartyVoteEvent);
}

void PartyCenterPartyController::SubscribePartyEvent(const std::string& name,
                                                     void (PartyCenterPartyController::*handler)(const Json&)) {
    // The opening owns the handlers, so that none of them outlives its party.
    GameSocketManager::Instance->SubscribePartyEvent(
        name, {opening, [this, handler](const Json& args) { (this->*handler)(args); }});
}

void PartyCenterPartyController::LeavePartySocketRooms() {
    GameSocketManager* socket = GameSocketManager::Instance.Get();
    // The rooms are the party's alone: the next party joins only those that its own answer lists.
    const std::vector<std::string> rooms = std::exchange(partySocketRooms, {});
    // partySocketRooms is empty by now even without a socket, so a second call leaves no room
    // twice.
    if (!socket) return;
    for (const std::string& room : rooms) socket->LeaveSocketRoom(room);
    socket->UnsubscribePartyEvents("");
}

void PartyCenterPartyController::OnSocketGuestsEvent(const Json& args) {
    if (!IsOpen()) return;
    const Json& guests = args["guests"];
    if (!guests.IsObject() || guests.Members().empty()) return;
    // Counts that cannot be read say nothing of who came or left, and must not start the list over.
    const std::optional<int> all = ParseInt(guests["all"].Text());
    const std::optional<int> online = ParseInt(guests["online"].Text());
    if (!all || !online) return;
    // An event that repeats the known counts leaves the list and its place alone: at 12 online of
    // 40, another 12 of 40 stops here, while 13 of 40 loads the list anew.
    if (*all == currentParty->guestsCount && *online == currentOnlineCount) return;
    ClearGuestsList();
    GetGuestsList();
    // The counts are stored after ClearGuestsList, which would otherwise set the online count back
    // to zero.
    currentParty->guestsCount = *all;
    currentOnlineCount = *online;
    UpdateFooterGuestsCount();
}

void PartyCenterPartyController::OnSocketRoomSavedEvent(const Json& args) {
    // A room that she is editing keeps what she has done.
    if (!IsOpen() || !args.Has("src") || isInEditMode || isInPhotoMode) return;
    currentParty->partyImageUrl = args["src"].Text();
    ShowRoomPicture();
}

void PartyCenterPartyController::OnSocketPartyVoteEvent(const Json& args) {
    if (!IsOpen()) return;
    // An event without a readable count keeps the votes already known.
    currentParty->votesCount = args.TryGetInt("votes", currentParty->votesCount);
    if (isLikesTooltipShown) ToggleLikesTooltip(false);
}

// Timers

void PartyCenterPartyController::StartTimers() {
    // Stopping first lets a new start replace countdowns that still run.
    StopTimers();
    const int now = static_cast<int>(SecondsSinceStart());
    // The lock's end is kept on the clock of SecondsSinceStart: 90 seconds left at second 200 give
    // 290.
    giftsLockedEndTime = currentParty->nextSendGiftTimeLeft + now;
    if (currentParty->nextSendGiftTimeLeft > 0)
        timerGiftsCooldown->StartCountdown(currentParty->nextSendGiftTimeLeft, this,
                                           {this, &PartyCenterPartyController::OnGiftsCooldownEnd});
    // A party with no time left when it opens has ended without her, and is not announced.
    if (currentParty->partyTimeLeft <= 0) return txtPartyTimeLeft->TextComponent()->SetText(Utilities::HoursFormat(0));
    txtPartyTimeLeft->StartCountdown(currentParty->partyTimeLeft, this,
                                     {this, &PartyCenterPartyController::OnPartyTimeUp});
}

void PartyCenterPartyController::StopTimers() {
    txtPartyTimeLeft->StopCountdown();
    timerGiftsCooldown->StopCountdown();
    // StartTimers does not start this one, but it stops with the others.
    timerPhotoContest->StopCountdown();
}

void PartyCenterPartyController::OnPartyTimeUp() {
    if (!IsOpen()) return;
    currentParty->partyTimeLeft = 0;
    // IsMenuOut is true once the menu has slid out of sight, so the last test catches a menu that
    // is still wholly or partly in view.
    if (isInEditMode || isInPhotoMode || !IsMenuOut()) OnBackClick();
    currentParty->partyStatus = PartyData::PartyStatus::Finished;
    currentParty->dataCellHeight = 0;
    // The party closes from the popup's callback. It may have been closed by another way before
    // then, hence the second IsOpen.
    GUIManager::instance->ShowErrorPopup(Translate("partycenter_party_ended_popup"), {this, [this] {
                                                                                          if (IsOpen()) CloseParty();
                                                                                      }});
}

void PartyCenterPartyController::OnGiftsCooldownTick(int seconds) {
    if (!currentParty) return;
    // The time left is written back at each tick, so currentParty holds the present value and not
    // the one from the opening.
    currentParty->nextSendGiftTimeLeft = seconds;
    if (!showTooltipTimer) return;
    TooltipViewData data;
    data.SetTooltipBasicTexts(Translate("party_gifts_send_cooldown"), Utilities::GetFormattedRemainingTime(seconds));
    data.direction = TooltipDirection::Top;
    data.offset = {0, -15};
    tooltipController->UpdateData(data);
}

void PartyCenterPartyController::OnGiftsCooldownEnd() {
    if (currentParty) currentParty->nextSendGiftTimeLeft = 0;
    // The tooltip is hidden only if it is the cooldown's own.
    if (!showTooltipTimer) return;
    showTooltipTimer = false;
    tooltipController->Hide();
}

} // namespace velmora
