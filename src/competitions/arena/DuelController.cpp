/*
 * Plays back a decided duel by passing control between routines and clip events. A round's clip
 * raises an event that starts the highlight routine, which lights the won stats, adds a star,
 * raises `currentRound` and plays the next clip, until the closing clip comes instead. A skip
 * takes a shortcut into the same ending, so both ways share `UpdateWinObjectsOnScene` and
 * `LoadNextAnimation`. Results are signed throughout: above zero means the left lady, below zero
 * the right, and zero a draw. `duelData` must be filled first, since the rounds, the winner and
 * the stars are read from it.
 */
#include "competitions/arena/DuelController.h"

#include "competitions/arena/Arena.h"
#include "core/pictures/IconsManager.h"
#include "core/state/PlayerData.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"
#include "ui_kit/animators/Wiggle.h"

namespace velmora {
namespace {

// One past the three rounds: `currentRound` holds 1 to 3 while they play and 4 once they are over.
constexpr int kEndOfRounds = 4;
constexpr double kLightBlink = 0.08;
constexpr double kBeforeStar = 0.5;
// As long as the whole star sequence, 0.2 + 0.7 + 0.15 + 3 * 0.15 = 1.5 seconds, so that the third
// star has settled before the ending begins. After the other rounds the next clip starts while the
// star is still settling.
constexpr double kAfterLastStar = 1.5;
constexpr double kAfterStar = 1;
constexpr float kHighFrameRateSeconds = 5;

constexpr const char* kRoundClips[] = {"First", "Second", "Third"};

/// The pictures beside the winner come in the order 0, 2, 1, 4, 3 ..., so that they grow from the middle.
int WinPictureIndex(int j) {
    return j + ((j % 2 == 1 || j == 0) ? j % 2 : -1);
}

} // namespace

REGISTER_COMPONENT(DuelController);

void DuelController::OnCreate() {
    goSkipDuel->onClick.Connect(this, &DuelController::OnSkipButtonClick);
    btnFindAnother->onClick.Connect(this, &DuelController::OnFindAnotherClicked);
    btnBack->onClick.Connect(this, &DuelController::OnBackToSearchClicked);
    btnConnections->onClick.Connect(this, &DuelController::OnPlayerConnectionsClicked);
    duelAnimator->On("BeginDuel", this, &DuelController::OnAnimationBeginDuel);
    duelAnimator->On("DuelRound", this, &DuelController::OnAnimationDuelRound);
    duelAnimator->On("DuelNumbers", this, &DuelController::OnAnimationDuelNumbers);
    duelAnimator->On("RoundFinish", this, &DuelController::OnAnimationRoundFinish);
    duelAnimator->On("DuelFinish", this, &DuelController::OnAnimationDuelFinish);
    duelAnimator->On("DuelEnd", this, &DuelController::OnAnimationDuelEnd);
    rewardEmeraldDust->OnAdPressAction = {this, &DuelController::OnEmeraldDustRewardPress};
    txtFindAnotherCost->SetText(std::to_string(Arena::energyCostForDuel));
}

// From the arena

void DuelController::SetAndStartChallenge(const Json& rewardsData, const Json& roundsData, int winner,
                                          const std::string& leftName, const std::string& rightName) {
    duelData = DuelData(winner, leftName, rightName, false, false);
    duelData.rewards = rewardsData;
    duelData.SetRounds(roundsData);
    SetRewards(duelData.rewards);
    // Takes the price off her local count, so that 5 becomes 4, and the header is filled again
    // right after to show it.
    PlayerData.arenaEnergy -= Arena::energyCostForDuel;
    GUIManager::instance->PopulateHud();
    // Cleared before the routine starts, so that a skip during the wait knows that the rounds have
    // not yet been prepared.
    hasDuelStarted = false;
    goDuelComplete->SetActive(false);
    SetActive(true);
    StartRoutine(WaitForImagesAndStartDuel());
}

// These marks and the car marks stay on through the rounds, until `UpdateWinObjectsOnScene` hides
// all four.
void DuelController::SetBoosters(bool isLeftBoosterActive, bool isRightBoosterActive) {
    goLeftBooster->SetActive(isLeftBoosterActive);
    goRightBooster->SetActive(isRightBoosterActive);
}

void DuelController::SetCarBoosters(bool isLeftCarBoosterActive, bool isRightCarBoosterActive) {
    goLeftCarBooster->SetActive(isLeftCarBoosterActive);
    goRightCarBooster->SetActive(isRightCarBoosterActive);
}

// Anything but an object leaves the player's state as it was.
void DuelController::ParseUpdatedPlayerResource(const Json& playerResourcesData) {
    if (playerResourcesData.IsObject()) PlayerData.Parse(playerResourcesData);
}

void DuelController::ShowSearchAgain() {
    SetActive(true);
    goSearchAgain->SetActive(true);
}

void DuelController::HideRewardPanel() {
    cgRewardPanel->SetActive(false);
}

// The ladies

void DuelController::MoveLady(Ref<Node> lady, Ref<Node> place) {
    // The move starts from where she stands now rather than from a fixed place, so the callers
    // need not know where the last move left her.
    transitions.MoveTransform(lady, lady->WorldPosition(), place->WorldPosition(), ladiesMovementDuration);
}

void DuelController::MoveCurrentLadyToShownPosition() {
    MoveLady(trLeftLady, trCurrentPosition);
    MoveLady(trRightLady, trRightHiddenPosition);
}

void DuelController::MoveLadiesToHiddenPosition() {
    MoveLady(trLeftLady, trLeftHiddenPosition);
    MoveLady(trRightLady, trRightHiddenPosition);
}

void DuelController::MoveLadiesToShownPosition() {
    MoveLady(trLeftLady, trLeftShownPosition);
    MoveLady(trRightLady, trRightShownPosition);
}

void DuelController::MoveLadiesToDuelPosition() {
    MoveLady(trLeftLady, trLeftDuelPosition);
    MoveLady(trRightLady, trRightDuelPosition);
}

// The rounds

Routine DuelController::WaitForImagesAndStartDuel() {
    goSkipDuel->SetActive(true);
    duelCameraEffect->Play();
    co_await Seconds(duelStartDelay);
    // Both ladies need their pictures before the first clip. Loading goes on during either wait,
    // so together they last only as long as the slower picture.
    co_await Until([this] { return !appearanceRight->IsLoading(); });
    co_await Until([this] { return !appearanceLeft->IsLoading(); });
    duelStats->Hide();
    duelStartDelay = 0;
    StartDuel();
}

void DuelController::StartDuel() {
    hasDuelStarted = true;
    IsDuelActive = true;
    // Sets `currentRound` to 1, which the three calls after it read.
    PrepareForDuel();
    SetRoundNumber();
    SetStats();
    LoadNextAnimation();
}

void DuelController::PrepareForDuel() {
    currentRound = 1;
    for (auto [row, place] : {std::pair{goLeftStarsParent, trLeftStarsContainerPosition},
                              std::pair{goRightStarsParent, trRightStarsContainerPosition}}) {
        // The last duel's result or the way back to the search may have switched the rows off.
        row->SetActive(true);
        row->SetWorldPosition(place->WorldPosition());
    }
    // At once, so that the rows count only this duel's stars from here on.
    for (const Ref<Node>& star : instantiatedStars)
        if (star) star->DestroyNow();
    instantiatedStars.clear();
    for (Node* picture : starWinPosition->Children()) picture->SetActive(false);
    ResetStatsTextColorAndGreenLight();
}

// A lit slot has its light on and its value in white; an unlit one has neither. Each list is
// checked on its own, so a slot with a value but no light still changes colour.
void DuelController::SetStatLight(int slot, bool isLeft, bool isLit) {
    const auto& lights = isLeft ? goLefttGreenLights : goRightGreenLights;
    const auto& labels = isLeft ? txtLeftStats : txtRightStats;
    if (slot < std::ssize(lights)) lights[slot]->SetActive(isLit);
    if (slot < std::ssize(labels)) labels[slot]->SetColor(isLit ? whiteTextColor : defaultTextColor);
}

void DuelController::ResetStatsTextColorAndGreenLight() {
    for (int slot = 0; slot < 3; ++slot) {
        SetStatLight(slot, true, false);
        SetStatLight(slot, false, false);
    }
}

void DuelController::SetRoundNumber() {
    duelHeader->SetRound(std::to_string(currentRound));
}

void DuelController::SetStats() {
    const RoundData* round = duelData.Round(currentRound);
    if (!round) return;
    // The shortest list sets the limit: a round with 2 stats and a layout with 3 icons fill slots
    // 0 and 1 and leave slot 2 as it was.
    const int slots = std::min({std::ssize(round->roundStats), std::ssize(popularityStatIcon), std::ssize(txtLeftStats),
                                std::ssize(txtRightStats)});
    for (int i = 0; i < slots; ++i) {
        const StatData& stat = round->roundStats[i];
        popularityStatIcon[i]->SetSprite(IconsManager::GetIconPopularity(stat.statName));
        txtLeftStats[i]->SetText(std::to_string(stat.attackerValue));
        txtRightStats[i]->SetText(std::to_string(stat.opponentValue));
    }
}

void DuelController::LoadNextAnimation() {
    GUIManager::instance->SetPerformance(Performance::High, kHighFrameRateSeconds);
    // Rounds 1 to 3 take clips 0 to 2. The value 4 goes on to the ending below, and any other
    // plays nothing.
    if (currentRound >= 1 && currentRound < kEndOfRounds) return duelAnimator->Play(kRoundClips[currentRound - 1]);
    if (currentRound != kEndOfRounds) return;
    // A draw hides the winner's header here and gets its own in `ShowDuelResultPanel`.
    goWinnerHeader->SetActive(duelData.winner != 0);
    if (duelData.winner != 0) transitions.ScaleTransform(goWinnerHeader, {0, 1}, {1, 1});
    duelAnimator->Play("EndOfRounds");
}

void DuelController::OnAnimationBeginDuel() {
    MoveLadiesToDuelPosition();
}

void DuelController::OnAnimationDuelRound() {
    SoundManager::instance->PlayOneShot(audioRoundAnimation);
}

void DuelController::OnAnimationDuelNumbers() {
    SoundManager::instance->PlayOneShot(audioNumbersAnimation);
}

void DuelController::OnAnimationRoundFinish() {
    StartRoutine(AnimateEndRoundHighlights());
}

// Decided stats light up one after another: each blinks on, off and on for 3 * 0.08 = 0.24 seconds
// and stays lit, while a tied one is passed over at once. A round that `duelData` lacks has no
// highlights, star or waits, but still counts as played.
Routine DuelController::AnimateEndRoundHighlights() {
    if (const RoundData* round = duelData.Round(currentRound)) {
        const int slots = std::min<int>(std::ssize(round->roundStats), 3);
        for (int i = 0; i < slots; ++i) {
            const int winner = round->roundStats[i].GetWinner();
            if (winner == 0) continue;
            const bool isLeft = winner > 0;
            SoundManager::instance->PlayOneShot(audioStatisticsAnimation);
            SetStatLight(i, isLeft, true);
            co_await Seconds(kLightBlink);
            SetStatLight(i, isLeft, false);
            co_await Seconds(kLightBlink);
            SetStatLight(i, isLeft, true);
            co_await Seconds(kLightBlink);
        }
        co_await Seconds(kBeforeStar);
        PlayRewardStarAnimation(round->result);
        co_await Seconds(currentRound == 3 ? kAfterLastStar : kAfterStar);
    }
    ++currentRound;
    // After round 3 the counter is 4 and the routine leaves before the reset below, so the last
    // round's lights stay on until the next `PrepareForDuel`.
    if (currentRound > 3) {
        UpdateWinObjectsOnScene();
        LoadNextAnimation();
        co_return;
    }
    SetRoundNumber();
    SetStats();
    LoadNextAnimation();
    ResetStatsTextColorAndGreenLight();
}

// Stars

Ref<Node> DuelController::AddStar(bool isLeft) {
    Node* row = isLeft ? goLeftStarsParent.Get() : goRightStarsParent.Get();
    const Ref<Node> star = Utilities::AddChild(row, rewardStarPrefab.Get());
    if (star) instantiatedStars.push_back(star);
    return star;
}

void DuelController::PlayRewardStarAnimation(int roundWinner) {
    if (roundWinner == 0) return;
    const bool isLeft = roundWinner > 0;
    const Ref<Node> star = AddStar(isLeft);
    if (!star) return;
    const auto& slots = isLeft ? trLeftStarPositions : trRightStarPositions;
    // The star's place among the row's children picks its slot: the first takes slot 0, the second
    // slot 1, and stars beyond the last slot share it.
    const int index = std::min<int>(star->SiblingIndex(), std::ssize(slots) - 1);
    RewardStarAnimation(star, slots[index]->WorldPosition(), rewardStarStartPosition->WorldPosition(), 0.2f, 0.7f,
                        0.15f, 0.3f);
}

void DuelController::RewardStarAnimation(Ref<Node> reward, Vec2 targetPosition, Vec2 rewardStartPosition,
                                         float showDuration, float movementDuraton, float targetScaleDuration,
                                         float wiggleDuration) {
    // Placed at the start beforehand, because the flight is only the second step and the star
    // would otherwise grow in its row.
    reward->SetWorldPosition(rewardStartPosition);
    // Three wiggle steps take half the given time each, so 0.3 means 0.15 a step and 0.45 in
    // total.
    const float w = wiggleDuration / 2;
    transitions.SequenceBegin()
        .ScaleTransform(reward, {0, 0}, {1.5f, 1.5f}, showDuration)
        .Step()
        .MoveTransform(reward, rewardStartPosition, targetPosition, movementDuraton)
        .Step()
        .ScaleTransform(reward, {1.5f, 1.5f}, {1, 1}, targetScaleDuration)
        .Step()
        .ScaleTransform(reward, {1, 1}, {0.9f, 1.1f}, w)
        .Step()
        .ScaleTransform(reward, {0.9f, 1.1f}, {1.1f, 0.9f}, w)
        .Step()
        .ScaleTransform(reward, {1.1f, 0.9f}, {1, 1}, w)
        .SequenceEnd();
}

// The end

void DuelController::OnAnimationDuelFinish() {
    goSkipDuel->SetActive(false);
    goSearchAgain->SetActive(true);
    MoveStarsToWinPosition();
    MoveWinnerLadyToWinPosition();
    ShowDuelResultPanel();
    // Signalled last, so that listeners find the result panel and the buttons already set.
    onDuelFinished();
}

void DuelController::OnAnimationDuelEnd() {
    IsDuelActive = false;
}

void DuelController::MoveStarsToWinPosition() {
    if (duelData.winner == 0) return;
    // The stars in the rows are counted, not the rounds won, so a skip has to top up the winner's
    // row before this runs. With 2 stars on the left and 1 on the right, the count is 2 and
    // pictures 0 and 2 appear.
    const int count = std::max(goLeftStarsParent->ChildCount(), goRightStarsParent->ChildCount());
    goLeftStarsParent->SetActive(false);
    goRightStarsParent->SetActive(false);
    const std::vector<Node*> pictures = starWinPosition->Children();
    for (Node* picture : pictures) picture->SetActive(false);
    for (int j = 0; j < count; ++j) {
        const int index = WinPictureIndex(j);
        if (index < std::ssize(pictures)) pictures[index]->SetActive(true);
    }
}

void DuelController::MoveWinnerLadyToWinPosition() {
    if (duelData.winner == 0) return;
    const bool leftWon = duelData.winner > 0;
    MoveLady(leftWon ? trLeftLady : trRightLady, trWinPosition);
    // The loser leaves by her own side, so the two ladies don't cross.
    MoveLady(leftWon ? trRightLady : trLeftLady, leftWon ? trRightHiddenPosition : trLeftHiddenPosition);
}

void DuelController::ShowDuelResultPanel() {
    // A preview outside a boss event shows neither the draw's header nor the rewards.
    if (duelData.isPreview && !duelData.isBossEvent) return;
    if (duelData.winner == 0) {
        goDrawHeader->SetActive(true);
        transitions.ScaleTransform(goDrawHeader, {0, 1}, {1, 1});
    }
    ShowRewardPanel();
}

// Both the last round and a skip come through here. A draw marks no winner in the header, but the
// booster marks go all the same.
void DuelController::UpdateWinObjectsOnScene() {
    for (Node* mark : {goLeftBooster.Get(), goRightBooster.Get(), goLeftCarBooster.Get(), goRightCarBooster.Get()})
        mark->SetActive(false);
    if (duelData.winner < 0) duelHeader->SetRightWinner();
    if (duelData.winner > 0) duelHeader->SetLeftWinner();
}

// Skipping

void DuelController::OnSkipButtonClick() {
    SkipToDuelEnd();
}

void DuelController::SkipToDuelEnd() {
    // A skip while the pictures load comes before the rounds have cleared the last duel's stars.
    if (!hasDuelStarted) {
        // This sets `currentRound` to 1, so it has to come before the jump to the end below.
        PrepareForDuel();
        hasDuelStarted = true;
        IsDuelActive = true;
        MoveLadiesToDuelPosition();
        // The opening delay belongs to the first duel of the visit, however it began.
        duelStartDelay = 0;
    }
    currentRound = kEndOfRounds;
    // Ends the wait for the pictures or the highlights under way. Left running, they could start
    // the rounds again, or add a star and raise `currentRound` after the jump.
    StopAllRoutines();
    UpdateRemainingStars();
    UpdateWinObjectsOnScene();
    LoadNextAnimation();
    duelStats->Hide();
}

// Tops up the winner's row alone and puts the stars straight into their slots without a flight:
// with 1 star shown and 2 won, one is added. A draw adds none.
void DuelController::UpdateRemainingStars() {
    if (duelData.winner == 0) return;
    const bool isLeft = duelData.winner > 0;
    Node* row = isLeft ? goLeftStarsParent.Get() : goRightStarsParent.Get();
    const auto& slots = isLeft ? trLeftStarPositions : trRightStarPositions;
    while (row->ChildCount() < duelData.WinnerStars()) {
        const Ref<Node> star = AddStar(isLeft);
        // Without a new star the row would not grow and the loop would never end.
        if (!star) return;
        const int index = std::min<int>(star->SiblingIndex(), std::ssize(slots) - 1);
        star->SetWorldPosition(slots[index]->WorldPosition());
    }
}

// After a duel

void DuelController::OnFindAnotherClicked() {
    onFindAnother();
    GUIManager::instance->HideFSProgressChest();
}

void DuelController::OnBackToSearchClicked() {
    goWinnerHeader->SetActive(false);
    goDrawHeader->SetActive(false);
    SetActive(false);
    goLeftStarsParent->SetActive(false);
    goRightStarsParent->SetActive(false);
    onBackToSearch();
}

// The opponent stands on the right. While no lady's data is set there, her name goes out empty.
void DuelController::OnPlayerConnectionsClicked() {
    // The connections panel offers to add the opponent to her rivals.
    const Json data = Json::Object{
        {"player_id", duelHeader->ladyInfoRight->PlayerId()},
        {"lady_name",
         duelHeader->ladyInfoRight->currentLadyData ? duelHeader->ladyInfoRight->currentLadyData->ladyName : ""}};
    GUIManager::instance->OpenPlayerConnectionsPanel(1, data);
}

} // namespace velmora
