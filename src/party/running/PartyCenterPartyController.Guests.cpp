/*
 * Loads the guests in pages and acts on the one picked from them. The scroll manager asks for
 * pages through the loader that GetGuestsList gives it, and each answer comes back to it as a
 * ListPage. Page requests hang on guestPages, so that renewing it cuts off late answers, while a
 * kick hangs on opening. A tap fills selectedGuest, which the profile and kick steps then read.
 */
#include "party/running/PartyCenterPartyController.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "engine/text/RichText.h"
#include "party/running/views/PartyGuestItem.h"
#include "shell/GUIManager.h"
#include "ui_kit/pickers/DropdownMenuController.h"

// The guests, page by page, and the guest menu with her profile and, for the host, the way out of the party.

namespace velmora {

void PartyCenterPartyController::GetGuestsList() {
    // Starting over drops the page on its way, whose guests belong to the list before.
    guestPages.Renew();
    expandedGuestsScrollManager.Load({this, [this](int page) { RequestGuestsPage(page); }});
}

void PartyCenterPartyController::GetNextGuestsPage() {
    expandedGuestsScrollManager.NextPage();
}

void PartyCenterPartyController::RequestGuestsPage(int page) {
    goGuestsListLoading->SetActive(true);
    // Pages count from 1: with 20 guests a page, page 3 starts at offset 40.
    const int offset = (page - 1) * GuestsCountPerPage;
    WebCom::instance->Request(guestPages, "party/get/guests",
                              {{"party_id", currentParty->partyId}, {"offset", std::to_string(offset)}},
                              [this](const Json& answer) { OnGuestsListReceived(answer); },
                              {.onEnd = {guestPages, [this] {
                                             goGuestsListLoading->SetActive(false);
                                             expandedGuestsScrollManager.SetLoading(false);
                                         }}});
}

void PartyCenterPartyController::OnGuestsListReceived(const Json& answer) {
    if (!IsOpen() || !answer.IsObject()) return;
    // An answer without a total keeps the one known, which hasMore below depends on.
    if (answer["count"].Has("all")) currentParty->guestsCount = answer["count"].TryGetInt("all");
    ListPage<PartyGuestData> page;
    for (const Json& guest : answer["guests"].Items())
        if (guest.IsObject()) page.records.push_back(PartyRunningReaders::ReadGuest(guest));
    // Counted before AddPage, which takes the page's records away.
    const size_t loaded = expandedGuestsScrollManager.data.size() + page.records.size();
    // With 20 loaded of 45 there is more, with 45 of 45 there is not. Fewer than two loaded guests
    // end the list whatever the total says.
    page.hasMore = loaded >= 2 && loaded < static_cast<size_t>(currentParty->guestsCount);
    expandedGuestsScrollManager.AddPage(std::move(page));
}

void PartyCenterPartyController::ClearGuestsList() {
    guestPages.Renew();
    expandedGuestsScrollManager.ClearScroller();
    expandedGuestsScrollManager.ClearAndReloadData();
    expandedGuestsScrollManager.hasMore = false;
    expandedGuestsScrollManager.currentPage = 0;
    // The online count goes to zero here, so a caller that knows the new one must set it after
    // this call.
    currentOnlineCount = 0;
    selectedGuest = {};
}

void PartyCenterPartyController::UpdateFooterGuestsCount() {
    txtFooterGuestsCount->SetText(std::to_string(currentOnlineCount) + "/" + std::to_string(currentParty->guestsCount));
}

// The guest menu

void PartyCenterPartyController::OnSelectGuestClick(PartyGuestItem& guestItem) {
    if (!guestItem.guestData) return;
    // A copy, so the menu keeps its guest when the list reloads and its cells change.
    selectedGuest = *guestItem.guestData;
    goGuestsMiniMenuKickBtn->SetActive(selectedGuest.ladyId != std::to_string(PlayerData.lady_id) && Is(Role::Host));
    txtGuestMiniMenuName->SetText(selectedGuest.name);
    goGuestsMiniMenuParent->Open(guestItem.node);
}

void PartyCenterPartyController::OnGuestProfileClick() {
    goGuestsMiniMenuParent->Close();
    GUIManager::instance->OpenProfileByPlayerId(selectedGuest.playerId);
}

void PartyCenterPartyController::OnKickGuestClicked() {
    goGuestsMiniMenuParent->Close();
    GUIManager::instance->OpenConfirmationPopup(
        Translate("partycenter_party_kick_confirm", EscapeMarkup(selectedGuest.name)),
        {this, &PartyCenterPartyController::OnKickGuestConfirm});
}

void PartyCenterPartyController::OnKickGuestConfirm() {
    // The popup may be confirmed after the party has closed, or while an earlier kick still holds
    // isKicking.
    if (isKicking || !IsOpen()) return;
    goLoading->SetActive(true);
    // The guest travels with the request, since another may be selected before the answer comes.
    WebCom::instance->Request(opening, "party/guests/kick",
                              {{"party_id", currentParty->partyId}, {"lady_id", selectedGuest.ladyId}},
                              [this, guest = selectedGuest](const Json& answer) { OnKickGuestDone(guest, answer); },
                              {.holding = isKicking, .onEnd = {opening, [this] { goLoading->SetActive(false); }}});
}

void PartyCenterPartyController::OnKickGuestDone(const PartyGuestData& guest, const Json& answer) {
    if (!IsAccepted(answer)) return;
    NotifyMessage(answer);
    // The guest is taken out of the loaded records, so no page is asked for again.
    std::erase_if(expandedGuestsScrollManager.data,
                  [&](const PartyGuestData& each) { return each.ladyId == guest.ladyId; });
    expandedGuestsScrollManager.ReloadFromCurrentPosition();
}

} // namespace velmora
