/*
 * Requests the party's program and its log, claims the bonus of the current step, sends the speech
 * and fills the photo contest pane. Answers and socket events are read into currentParty and
 * scheduleLog, while fresh log lines wait in newLogsList until they are measured and moved to
 * scheduleController. Claims and speeches change the bonus state in currentParty first and then
 * redraw the program card from it. The contest pane is drawn from currentParty and winners, and a
 * picked photo is shown at once but kept only when the server accepts it.
 */
#include "party/running/PartyCenterPartyController.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/ServerTime.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "core/views/ViewUtilities.h"
#include "engine/ui/layout/Layout.h"
#include "party/center/gallery/PartyPhotoContestEntryRow.h"
#include "party/center/gallery/PartyPhotoContestPanel.h"
#include "party/running/views/PartyScheduleDescriptionItem.h"
#include "party/running/views/PartyScheduleLogItem.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"
#include "ui_kit/indicators/PinScript.h"
#include "ui_kit/thumbs/ItemThumbView.h"

// The program with its log and its bonus, the speech at the toast, and the photo contest pane of a wedding.

namespace velmora {
namespace {

using RewardType = PartyScheduleRewardType;

} // namespace

Vec2 PartyCenterPartyController::FlightStart(const Node& pane) const {
    return pane.WorldPosition();
}

// The program and its log

void PartyCenterPartyController::GetProgramSchedule() {
    if (!IsOpen()) return;
    // The request carries the lastLogId of scheduleLog as its cursor. ClearParty resets
    // scheduleLog, so the cursor of one party is not sent for the next.
    WebCom::instance->Request(opening, "party/get/schedule",
                              {{"party_id", currentParty->partyId}, {"last_id", scheduleLog.lastLogId}},
                              [this](const Json& answer) { OnProgramScheduleReceived(answer); });
}

void PartyCenterPartyController::OnProgramScheduleReceived(const Json& answer) {
    if (!IsOpen() || !answer.IsObject()) return;
    PartyRunningReaders::ReadScheduleAnswer(answer, *currentParty, scheduleLog, newLogsList);
    // The first load passes true because a program without log lines still needs its card filled
    // and its loading sign taken away.
    CheckScheduleLogsHeights(true);
}

void PartyCenterPartyController::OnSocketProgramEvent(const Json& args) {
    if (!IsOpen()) return;
    if (args.IsObject()) PartyRunningReaders::ReadScheduleEvent(args, *currentParty, scheduleLog, newLogsList);
    // An event that brings no log line stops in the check, so the card is not redrawn for it.
    CheckScheduleLogsHeights(false);
}

void PartyCenterPartyController::CheckScheduleLogsHeights(bool isInitial) {
    // Lines are measured as they come, in one go, so the log keeps their order.
    if (!isInitial && newLogsList.empty()) return;
    // The card is filled again on every batch, also while she writes her speech. Passing on
    // whether she is typing asks the card to keep the speech field open.
    PopulateProgramCard(scheduleRewardItem->IsTypingSpeech());
    CalculateScheduleLogsHeights();
}

void PartyCenterPartyController::PopulateProgramCard(bool keepSendSpeechOpened) {
    scheduleRewardItem->PopulateCurrentStep(*this, keepSendSpeechOpened);
}

void PartyCenterPartyController::CalculateScheduleLogsHeights() {
    // The exchange empties newLogsList before the loop and leaves the lines in a temporary that
    // lives as long as the loop. A later call therefore starts from an empty list and adds no line
    // twice.
    for (PartyScheduleLogData& line : std::exchange(newLogsList, {})) {
        // The height has to be stored before the line is moved into the scroller's data, as the
        // moved-from line is not to be read again.
        line.dataCellHeight = scheduleLogPlaceholder->Measure(line, *currentParty);
        scheduleController.data.push_back(std::move(line));
    }
    // Lines join the data whether or not the pane is shown, and only the redraw depends on it.
    // Reloading from the current position is meant to leave her place in the log alone.
    if (IsPaneShown(*goExpandedScheduleContent)) scheduleController.ReloadFromCurrentPosition();
    goScheduleLoading->SetActive(false);
}

// The bonus

void PartyCenterPartyController::ClaimScheduleProgramReward() {
    // The claim below hands isWaiting to its request as the holding flag, so a second tap is
    // dropped while the flag is set.
    if (isWaiting || !IsOpen()) return;
    const PartyData& party = *currentParty;
    if (party.currentProgram == Program::Bouquet) {
        // Who may catch the bouquet is known here, before anything is sent.
        const char* refusal = Is(Role::Host)               ? "party_bouquet_catch_host_error"
                              : party.bouquetAlreadyCaught ? "party_bouquet_catch_already_caught"
                              : !party.canTakeProgramBonus ? "party_bouquet_catch_already_signed"
                                                           : nullptr;
        if (refusal) return GUIManager::instance->ShowErrorPopup(Translate(refusal));
    }
    WebCom::instance->Request(opening, "party/bonus/take", {{"party_id", party.partyId}},
                              [this](const Json& answer) { ClaimScheduleRewardDone(answer); }, {.holding = isWaiting});
}

void PartyCenterPartyController::ClaimScheduleRewardDone(const Json& answer) {
    if (!IsOpen()) return;
    currentParty->canTakeProgramBonus = false;
    // An answer without the field leaves the stored cooldown as it was, instead of overwriting it
    // with a default.
    if (answer.Has("program_bonus_cooldown"))
        currentParty->programBonusCooldown = answer.TryGetInt("program_bonus_cooldown");
    if (!answer.Has("status")) return;
    if (!IsAccepted(answer)) {
        // Signing up for the bouquet is tested before the bonus, so it shows its own popup even if
        // the answer also holds a bonus. A refusal shows only the server's message.
        ShowMessage(answer);
    } else if (currentParty->currentProgram == Program::Bouquet) {
        GUIManager::instance->ShowTutorialPopup(Translate("party_bouquet_signup_success"), Translate("global_great"),
                                                {});
    } else if (answer.Has("bonus")) {
        ShowScheduleReward(answer["bonus"]);
    }
    pinProgramReward->HidePin();
    if (IsPaneShown(*goExpandedScheduleContent)) {
        // Passing false lets the speech field close, unlike the redraw on new log lines.
        PopulateProgramCard(false);
        scheduleController.ReloadFromCurrentPosition();
    }
}

void PartyCenterPartyController::ShowScheduleReward(const Json& bonus) {
    // The number in the answer picks the reward. A type without a case below shows nothing here,
    // and that includes Emeralds, which OnSendSpeechDone handles itself.
    const auto type = static_cast<RewardType>(bonus.TryGetInt("type"));
    const Vec2 start = FlightStart(*goExpandedScheduleContent);
    // The animations may be absent, so each use below checks the pointer first. The messages and
    // the resource update do not depend on it.
    RewardAnimations* flights = RewardAnimations::Instance.Get();
    switch (type) {
        case RewardType::PopularityBooster:
        case RewardType::PhotosessionEquipment: {
            const int count = bonus.TryGetInt("count");
            // A booster keeps its name and thumb in a nested "item" object, while equipment has
            // them on the bonus itself. The count is read from the bonus for both.
            const Json& item = type == RewardType::PopularityBooster ? bonus["item"] : bonus;
            popupScheduleReward->Show();
            goScheduleRewardCount->SetActive(count > 0);
            if (count > 0) txtSchedyleRewardCount->SetText(Utilities::FormatNumbers(count, true, false));
            txtScheduleRewardPopupDesc->SetText(item["name"].Text());
            itemThumbView->Load(item["thumb"].Text(),
                                type == RewardType::PopularityBooster ? ThumbTypes::Consumable : ThumbTypes::Item);
            return;
        }
        case RewardType::Experience: {
            // Here "item" is the amount itself, not an object as it is for a booster.
            const int amount = bonus.TryGetInt("item");
            if (flights) flights->IncreaseExperienceAnimation(start, amount, LerpType::Lerp);
            GUIManager::instance->ShowErrorPopup(Translate("partycenter_program_dance_reward_msg", amount));
            GUIManager::instance->UpdatePlayerResources();
            return;
        }
        case RewardType::Energy: {
            const int amount = bonus.TryGetInt("item");
            // The resources are updated before the check for animations, so her energy is
            // refreshed even when nothing can fly.
            GUIManager::instance->UpdatePlayerResources();
            if (!flights) return;
            // The energy type is compared as text: "1" flies to the arena energy and any other
            // text to the beauty pageant energy.
            if (bonus["energy_type"].Text() == "1")
                flights->IncreaseArenaEnergyAnimation(start, amount, LerpType::Lerp);
            else
                flights->IncreaseBeautyPageantEnergyAnimation(start, amount, LerpType::Lerp);
            return;
        }
        default: return;
    }
}

// The speech

void PartyCenterPartyController::SendScheduleProgramSpeech(const std::string& speechText) {
    if (!IsOpen()) return;
    WebCom::instance->Request(opening, "party/send/congrats",
                              {{"party_id", currentParty->partyId}, {"message", speechText}},
                              [this](const Json& answer) { OnSendSpeechDone(answer); });
}

void PartyCenterPartyController::OnSendSpeechDone(const Json& answer) {
    if (!IsOpen() || !answer.Has("status")) return;
    if (!IsAccepted(answer)) return ShowMessage(answer);
    const Json& bonus = answer["bonus"];
    // Only emeralds are shown for a speech. With another type the method ends here, leaving the
    // card and canTakeProgramBonus as they are.
    if (static_cast<RewardType>(bonus.TryGetInt("type")) != RewardType::Emeralds) return;
    const int amount = bonus.TryGetInt("item");
    if (RewardAnimations::Instance)
        RewardAnimations::Instance->IncreaseEmeraldsAnimation(FlightStart(*goExpandedScheduleContent), amount,
                                                              LerpType::Lerp);
    GUIManager::instance->ShowErrorPopup(Translate("partycenter_speech_reward_msg", amount));
    GUIManager::instance->UpdatePlayerResources();
    currentParty->canTakeProgramBonus = false;
    // The card receives the whole controller, so canTakeProgramBonus is cleared before it is
    // filled.
    PopulateProgramCard(false);
}

// The photo contest pane

void PartyCenterPartyController::PopulatePhotoContestMenu() {
    // All four views are hidden first, so the branch taken below leaves just one of them shown.
    for (Node* view : {goPhotoContestHostJoinView.Get(), goPhotoContestJoinView.Get(), goContestActiveVotingView.Get(),
                       goPhotoContestWinnerView.Get()})
        view->SetActive(false);
    const PartyData& party = *currentParty;
    switch (party.photoContestStatus) {
        case ContestStatus::Voting:
            goContestActiveVotingView->SetActive(true);
            txtActiveVotingStyle->SetText(Translate("party_contest_active_vote_theme", party.photoContestTheme));
            return;
        case ContestStatus::Apply:
            if (Is(Role::Host) || Is(Role::Viewer)) {
                goPhotoContestHostJoinView->SetActive(true);
                // The text is set once here so that it is right at once; the tick handler
                // connected in OnCreate keeps it running while this view is shown.
                txtExpandedContestTimer->SetText(timerPhotoContest->ToString());
                return;
            }
            goPhotoContestJoinView->SetActive(true);
            txtExpandedContestTheme->SetText(Translate("party_contest_participate_theme", party.photoContestTheme));
            ShowContestPhoto(party.selectedPhotoUrl);
            return;
        // Any status other than Voting and Apply, Finished among them, shows the winners.
        default: return PopulatePhotoContestWinners();
    }
}

void PartyCenterPartyController::ShowContestPhoto(const std::string& url) {
    // The placeholder and the picture exclude each other: an empty url shows the placeholder, any
    // other url the picture.
    goImgPhotoContestPlaceholder->SetActive(url.empty());
    rawImgPhotoContest->SetActive(!url.empty());
    rawImgPhotoContest->Load(url);
}

void PartyCenterPartyController::PopulatePhotoContestWinners() {
    goPhotoContestWinnerView->SetActive(true);
    txtWinnerTheme->SetText(Translate("party_contest_winner_theme", currentParty->photoContestTheme));
    for (const Ref<Node>& row : instantiatedContestWinnerRows)
        if (row) row->Destroy();
    instantiatedContestWinnerRows.clear();
    // The rows take as many winners as the pane's width fits, once the pane has its width.
    if (!std::exchange(isWinnerRowFitted, true)) {
        Layout::Rebuild(*goPhotoContestWinnerView);
        photoContestWinnerRowTemplate->CalculateOptimalWidth(photoContestWinnersContainer->Width());
    }
    const auto rows = PartyRunningReaders::WinnerRows(winners, photoContestWinnerRowTemplate->Cols());
    for (const std::vector<ContestPhotoRef>& photos : rows) {
        Node* row = Utilities::AddChild(photoContestWinnersContainer.Get(), photoContestWinnerRowTemplate->node);
        row->SetActive(true);
        row->Get<PartyPhotoContestEntryRow>()->PopulateViews(photos, photoContestPanel.Get());
        // The row is remembered so that the next call or ClearParty can destroy it; otherwise old
        // winners would stay above the new ones.
        instantiatedContestWinnerRows.emplace_back(row);
    }
    Layout::Rebuild(*photoContestWinnersContainer);
}

void PartyCenterPartyController::OnPhotoContestGalleryClick() {
    GUIManager::instance->OpenGallery(std::to_string(PlayerData.lady_id), PlayerData.playerId, false,
                                      {this, &PartyCenterPartyController::OnContestPhotoSelected});
}

void PartyCenterPartyController::OnPhotoContestCameraClick() {
    GUIManager::instance->OpenCamera({this, &PartyCenterPartyController::OnContestPhotoSelected});
}

void PartyCenterPartyController::OnContestPhotoSelected(const std::string& photoName, const std::string& photoUrl) {
    // The gallery and the camera both end here, possibly after the party was closed, when there is
    // no entry to change.
    if (!IsOpen()) return;
    goPhotoContestLoading->SetActive(true);
    ShowContestPhoto(photoUrl);
    // The server gets only the name. Name and url are captured by value because the references
    // passed in may be gone when the answer comes.
    WebCom::instance->Request(
        opening, "party/photo/save", {{"party_id", currentParty->partyId}, {"image", photoName}},
        [this, photoName, photoUrl](const Json& answer) { OnPhotoSaveDone(photoName, photoUrl, answer); },
        {.onEnd = {opening, [this] { goPhotoContestLoading->SetActive(false); }}});
}

void PartyCenterPartyController::OnPhotoSaveDone(const std::string& photoName, const std::string& photoUrl,
                                                 const Json& answer) {
    // The entry is the one that the server keeps: a refused photo gives way to the one entered before.
    if (IsAccepted(answer)) {
        currentParty->selectedPhotoName = photoName;
        currentParty->selectedPhotoUrl = photoUrl;
    } else {
        // The stored url may be empty if she had not entered yet, which brings the placeholder
        // back.
        ShowContestPhoto(currentParty->selectedPhotoUrl);
    }
    NotifyMessage(answer);
}

void PartyCenterPartyController::OpenContestVoting() {
    // The time comes from the running timer, not from photoContestTimeLeft, which dates from the
    // last answer: if that said 600 and 45 seconds have passed, the panel gets 555.
    if (photoContestPanel) photoContestPanel->OpenPhotoContest(currentParty->partyId, timerPhotoContest->SecondsLeft());
}

} // namespace velmora
