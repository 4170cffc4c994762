#include "party/running/PartyCenterPartyController.h"

#include <algorithm>

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "party/center/gallery/PartyCenterPartyGalleryPanel.h"
#include "shell/GUIManager.h"
#include "ui_kit/tooltips/TooltipController.h"

// The side buttons over the room: her vote for the party, the gifts with their cooldown, the party's gallery and the
// camera.

namespace velmora {

// The vote

void PartyCenterPartyController::OnLikePartyClick() {
    if (isWaiting) return;
    if (!currentParty->canVoteForParty) return ToggleLikesTooltip(true);
    goLoading->SetActive(true);
    WebCom::instance->Request(opening, "party/vote", {{"party_id", currentParty->partyId}},
                              [this, party = currentParty](const Json& answer) { OnPartyLikeDone(party, answer); },
                              {.holding = isWaiting, .onEnd = {opening, [this] { goLoading->SetActive(false); }}});
}

void PartyCenterPartyController::OnPartyLikeDone(const PartyRef& party, const Json& answer) {
    if (!IsAccepted(answer)) return;
    party->votesCount = answer.TryGetInt("votes", party->votesCount);
    party->canVoteForParty = false;
    ShowVoteButton();
    NotifyMessage(answer);
}

void PartyCenterPartyController::ToggleLikesTooltip(bool show) {
    const char* tag = Is(Role::Host)     ? "party_host_partyvote_error"
                      : Is(Role::Viewer) ? "party_viewer_partyvote_error"
                                         : "party_partyvote_cooldown_error";
    TooltipViewData data;
    data.SetTooltipBasicTexts("", Translate(tag, Utilities::FormatNumbers(currentParty->votesCount, true, false)));
    // The vote button stands in the top bar, between the way back and the other buttons: beside it the tooltip would
    // lie over them, so it hangs below with the margins of the gifts' tooltip, which keep its lines within it.
    data.SetTooltipView(ChildAlignment::TopLeft, TextAlign::Left, TooltipDirection::Bottom, {0, -15}, std::nullopt, 0,
                        TooltipHorizontalPivot::Center);
    if (show && !isLikesTooltipShown) {
        tooltipController->Show(btnLike->node, data);
        isLikesTooltipShown = true;
    } else if (isLikesTooltipShown) {
        tooltipController->UpdateData(data);
    }
}

// Gifts, the gallery and the camera

void PartyCenterPartyController::OnGiftsClick() {
    if (currentParty->nextSendGiftTimeLeft > 0) {
        // The gifts panel may have started a cooldown since the timer last ran.
        const int secondsLeft = std::max(0, giftsLockedEndTime - static_cast<int>(SecondsSinceStart()));
        currentParty->nextSendGiftTimeLeft = secondsLeft;
        if (secondsLeft > 0) return ShowGiftsCooldown();
    }
    giftsPanel->OpenGiftsPanel();
}

void PartyCenterPartyController::ShowGiftsCooldown() {
    const int secondsLeft = currentParty->nextSendGiftTimeLeft;
    if (!timerGiftsCooldown->IsCounting())
        timerGiftsCooldown->StartCountdown(secondsLeft, this, {this, &PartyCenterPartyController::OnGiftsCooldownEnd});
    TooltipViewData data;
    data.SetTooltipBasicTexts(Translate("party_gifts_send_cooldown"),
                              Utilities::GetFormattedRemainingTime(secondsLeft));
    // The gifts button stands in the top bar, so the tooltip hangs below it, where the screen has room.
    data.direction = TooltipDirection::Bottom;
    data.descriptionAlignment = TextAlign::Left;
    data.offset = {0, -15};
    tooltipController->Show(goGiftsButton->node, data);
    showTooltipTimer = true;
}

void PartyCenterPartyController::OnGalleryClick() {
    if (partyGalleryPanel) partyGalleryPanel->OpenGallery(currentParty->partyId);
}

void PartyCenterPartyController::OnTakePictureClick() {
    if (isWaiting) return;
    goLoading->SetActive(true);
    // The loading sign goes when the request ends in any way: an answer that never comes calls no handler.
    RequestSettings settings{.holding = isWaiting, .onEnd = {opening, [this] { goLoading->SetActive(false); }}};
    // The bridesmaid's photo is taken of the room that she arranges.
    if (isInPhotoMode) {
        partyViewController->TakeBridesmaidPhoto({opening, [this](const Json& answer) { OnTakePictureDone(answer); }},
                                                 std::move(settings));
        return;
    }
    WebCom::instance->Request(
        opening, "party/photo/take", {{"party_id", currentParty->partyId}},
        [this](const Json& answer) { OnTakePictureDone(answer); }, std::move(settings));
}

void PartyCenterPartyController::OnTakePictureDone(const Json& answer) {
    if (IsAccepted(answer)) GUIManager::instance->ShowErrorPopup(Translate("partycenter_party_photo_success"));
}

} // namespace velmora
