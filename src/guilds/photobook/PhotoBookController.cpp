/*
 * Runs the club's photo album: a popup that shows how full the album is, who took part, and either
 * a button to add a picture or the reward of a finished album. The first opening sets up the list
 * and asks the server for the state; the answer is parsed into photoBookData, and the view is
 * drawn from that. Two countdowns ask for the state again when they end, which closes the loop.
 * Joining is a separate request whose accepted answer plays the picture animation.
 */
#include "guilds/photobook/PhotoBookController.h"

#include "core/net/WebCom.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "core/text/Utilities.h"
#include "guilds/duels/ChallengeRules.h"
#include "guilds/duels/MemberOrder.h"
#include "guilds/hub/GuildsController.h"
#include "guilds/members/MemberView.h"
#include "guilds/photobook/PhotoBookRules.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(PhotoBookController);

void PhotoBookController::OnCreate() {
    btnTakePicture->onClick.Connect(this, &PhotoBookController::OnClickTakePhoto);
    btnParticipants->onClick.Connect(this, [this] {
        // The button works as a toggle. The list is sorted and reloaded just when it has been
        // switched on.
        ShowParticipants(!goParticipants->IsActive());
        if (goParticipants->IsActive()) StartRoutine(SortParticipants(true));
    });
    inputSearch->onValueChanged.Connect(this, &PhotoBookController::OnMemberSearch);
}

void PhotoBookController::BindData(Ref<GuildsController> hub) {
    guildsController = hub;
}

// A popup that is still playing its hiding counts as closed, though its node is active.
bool PhotoBookController::IsShown() const {
    return popupController->node->IsActive() && !popupController->HidingInProgress;
}

// Looks at the whole tree, so an open list inside a closed popup does not count as shown.
bool PhotoBookController::AreParticipantsShown() const {
    return goParticipants->IsActiveInTree();
}

void PhotoBookController::OnPhotobookClick() {
    if (guildsController) {
        const GuildData& club = guildsController->guildData;
        // Both the club's level and its president's level go into the test, and the error names
        // both minimums.
        if (!PhotoBookRules::IsOpenFor(club.level, club.president.level)) {
            GUIManager::instance->ShowErrorPopup(Translate("guilds_photobook_locked",
                                                           PhotoBookRules::MinimumPhotobookGuildLevel,
                                                           PhotoBookRules::MinimumPhotobookPresidentLevel));
            return;
        }
    }
    popupController->Show();
    // Later openings show the data already held instead of asking again; the countdowns see to
    // newer data.
    if (!hasOpened) FirstOpening();
}

void PhotoBookController::FirstOpening() {
    hasOpened = true;
    participants.Initiate<MemberView>(scroller.Get(), [this](MemberView& view, MemberData& record) {
        // Position 0 tells the row to hide its number, since this list is ordered by photos and
        // not by rank.
        if (guildsController) view.BindData(record, guildsController->guildData, 0);
        view.btnOptions->node->SetActive(false);
    });
    ShowParticipants(false);
    // Shows the loading circle in place of the content until OnInfoAnswer switches it back.
    SetDefaultViewActive(false);
    GetPhotoBookInfo();
}

// The list takes the place of the description and her lady, so that the book stays between the bars on a short screen.
void PhotoBookController::ShowParticipants(bool isShown) {
    goParticipants->SetActive(isShown);
    txtPhotobookDescription->node->SetActive(!isShown);
    goAlbum->SetActive(!isShown);
}

void PhotoBookController::SetDefaultViewActive(bool isActive) {
    layoutGroupRect->SetActive(isActive);
    goLoadingCircle->SetActive(!isActive);
}

void PhotoBookController::GetPhotoBookInfo() {
    WebCom::instance->Request(this, "fashionshow/get/info", {}, &PhotoBookController::OnInfoAnswer);
}

// The data is parsed before the view is updated, because UpdateView reads nothing but the stored
// book and the hub.
void PhotoBookController::OnInfoAnswer(const Json& answer) {
    SetDefaultViewActive(true);
    UpdatePhotobookData(answer, true);
    UpdateView(false);
    ladyController->BasicLoad();
}

void PhotoBookController::UpdatePhotobookData(const Json& data, bool isMyLady) {
    // The seconds left on the running countdown are read before the book is replaced and handed to
    // the parser; with no countdown running they are 0.
    const int myRest = countdownToNextJoinShow->IsCounting() ? countdownToNextJoinShow->SecondsLeft() : 0;
    photoBookData = PhotoBookRules::Parse(data, isMyLady, myRest);
}

// Draws one of two states, finished or open, and sets the nodes of both in each branch, so that
// nothing stays visible from the state before.
void PhotoBookController::UpdateView(bool shouldReloadParticipantsData) {
    // The sorting is started only while the popup is active in the tree.
    if (popupController->node->IsActiveInTree()) StartRoutine(SortParticipants(shouldReloadParticipantsData));
    const PhotoBookData& book = photoBookData;
    if (book.isFinished) {
        goFinishedPhotobookInfo->SetActive(true);
        goCountdownToNextPhotobook->SetActive(true);
        goTakePictureButtonContainer->SetActive(false);
        goCountdownToNextJoin->SetActive(false);
        txtPhotobookTitle->SetText(Translate("guilds_photobook_finished_title"));
        txtPhotobookDescription->SetText(Translate("guilds_photobook_finished_description"));
        // The next album's countdown runs on the hub, so that it goes on while the book is closed.
        if (book.eventTimeLeft != 0 && !countdownToNextPhotoBook->IsCounting() && guildsController)
            countdownToNextPhotoBook->StartCountdown(book.eventTimeLeft, guildsController.Get(),
                                                     {this, &PhotoBookController::GetPhotoBookInfo});
        PhotoBookOutcome();
    } else {
        goFinishedPhotobookInfo->SetActive(false);
        goCountdownToNextPhotobook->SetActive(false);
        goTakePictureButtonContainer->SetActive(true);
        txtPhotobookTitle->SetText(Translate("Guilds_FashionAlbum"));
        txtPhotobookDescription->SetText(Translate("Guilds_PhotoPrizeInfo"));
        // One second of rest or more locks the button and shows the countdown; 0 leaves the button
        // free.
        const bool resting = book.ladyCooldownTimeLeft >= 1;
        btnTakePicture->SetInteractable(!resting);
        goCountdownToNextJoin->SetActive(resting);
        if (resting && !countdownToNextJoinShow->IsCounting())
            countdownToNextJoinShow->StartCountdown(book.ladyCooldownTimeLeft, this,
                                                    {this, &PhotoBookController::GetPhotoBookInfo});
    }
    const std::string count = std::to_string(book.currentNumberOfPhotos) + "/" + std::to_string(book.maxPhotos);
    photosLeft->SetText(count);
    // The casts keep the fraction: 12 photos of 50 give 0.24, where whole numbers would give 0.
    // Setting the value without notifying keeps listeners from taking it for a drag by the player.
    sliderPhotosLeft->SetValueWithoutNotify(static_cast<float>(book.currentNumberOfPhotos) /
                                            static_cast<float>(book.maxPhotos));
    // Without a hub the club counts as having 0 members.
    const int members = guildsController ? guildsController->guildData.membersCount : 0;
    txtPopupParticipants->SetText(ChallengeRules::ParticipantsCounter(
        Translate("Guilds_Participants"), book.participants.size(), members, Translation::isRTL));
    txtPanelParticipants->SetText(ChallengeRules::ParticipantsBracket(book.participants.size(), members));
}

void PhotoBookController::PhotoBookOutcome() {
    txtFinishedInfoTitle->SetText(Translate("guilds_photobook_finished_rewardtitle"));
    infoLabel->SetActive(false);
    rewards->SetActive(true);
    txtDollarsRewardAmount->SetText(Utilities::FormatNumbers(photoBookData.dollarsRewardAmount, true, false));
    txtEmeraldRewardAmount->SetText(std::to_string(photoBookData.emeraldRewardAmount));
}

// A tap is ignored while the guard is held, so one picture is not sent twice.
void PhotoBookController::OnClickTakePhoto() {
    if (joinShowAlreadyClicked) return;
    WebCom::instance->Request(this, "fashionshow/join/show", {}, &PhotoBookController::OnJoinAnswer,
                              {.holding = joinShowAlreadyClicked});
}

// An accepted answer plays the animation and updates the hub's pin. A refusal shows the time left
// to rest if the countdown has a text, and otherwise the server's own message.
void PhotoBookController::OnJoinAnswer(const Json& answer) {
    if (answer.IsObject() && IsAccepted(answer)) {
        PlayTakeAPictureAnimation();
        StaticData.canActivateInGuildShow = false;
        if (guildsController) guildsController->TogglePhotobookActionPin();
        return;
    }
    GUIManager::instance->ShowNotification(
        countdownToNextJoinShow->ToString().empty() ? answer["message"].Text() : countdownToNextJoinShow->ToString());
}

// The fade is set to its end and played backwards, the flash to its start and played forwards, so
// both run in full even if an earlier picture left them halfway.
void PhotoBookController::PlayTakeAPictureAnimation() {
    ladyController->node->SetActive(true);
    ladyMovement->Play("TakeAPicture", 0);
    ladyFade->ResetToEnd();
    ladyFade->PlayReverse();
    photoFlash->ResetToBeginning();
    photoFlash->PlayForward();
}

// The book is read after the wait, so the list gets the newest participants. An empty list is
// reloaded only on request, which then clears the old rows.
Routine PhotoBookController::SortParticipants(bool reload) {
    co_await EndOfFrame();
    participants.data = MemberOrder::MostPhotosFirst(photoBookData.participants);
    if (reload || !participants.data.empty()) participants.ReloadData();
}

void PhotoBookController::OnMemberSearch(const std::string& input) {
    // Searches the full list of the book, not the rows on show, so a shorter text widens the
    // result again. The matches are then put in the same order as the unfiltered list.
    participants.data = MemberOrder::MostPhotosFirst(MemberOrder::Search(photoBookData.participants, input));
    goNoResults->SetActive(participants.data.empty());
    participants.ReloadData();
}

} // namespace velmora
