/*
 * Fills one winner's cover from a ranking row. PopulateView stores the row, switches the optional
 * pieces off, and then lets the Update methods switch on what the row's type and rank call for.
 * Types "1" and "2" show a league reward, while the others show a statue. The steps share the
 * stored row and build on each other, so their order matters: UpdateReward may hide the reward
 * that UpdateType has just shown.
 */
#include "competitions/rankings/winners/LastWinnerLadyView.h"

#include <algorithm>

#include "competitions/rankings/RankingController.h"
#include "core/text/Translation.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(LastWinnerLadyView);

namespace {

/// The first, second and third place; any rank past the third counts as the third.
size_t PlaceIndex(int rank) {
    // Clamping comes before the subtraction, so rank 0 gives index 0 and rank 7 gives index 2;
    // unclamped, rank 0 would wrap round to a huge index.
    return static_cast<size_t>(std::clamp(rank, 1, 3) - 1);
}

Color Pick(const std::vector<Color>& colors, size_t index) {
    // The colour lists are empty by default, so a place without an entry falls back to white.
    return index < colors.size() ? colors[index] : Color::White();
}

} // namespace

void LastWinnerLadyView::OnCreate() {
    button->onClick.Connect(this, &LastWinnerLadyView::OnMagazineClick);
}

void LastWinnerLadyView::PopulateView(const PlayerRankingData& data, RankingController* controller) {
    ladyData = data;
    mainController = controller;
    // Has to run before the updates, which mostly switch pieces on: a view filled a second time
    // would otherwise keep the title, badge or statue of its former winner.
    SetDefaultView();
    txtLadyName->SetText(data.ladyName);
    UpdateType();
    UpdatePosition();
    UpdateReward();
    UpdateProgress();
    rawLadyImage->Load(data.ladyImgUrl);
}

void LastWinnerLadyView::SetDefaultView() {
    for (Node* each : {goArenaTitle.Get(), goPageantTitle.Get(), goPodiumTitle.Get(), imgArenaIcon->node,
                       imgPageantCrown->node, imgPodiumStar->node, reward->node})
        each->SetActive(false);
    for (Node* each : goPlaceBadges) each->SetActive(false);
    for (Node* each : goStatues) each->SetActive(false);
}

void LastWinnerLadyView::UpdateType() {
    // Reset on each call, because type "2" turns the text white and the same view may show another
    // type next.
    reward->txtRewardAmount->SetColor(NormalRewardTextColor);
    if (ladyData.type == "1") {
        imgBackground->SetColor(arenaBackground);
        for (Node* each : {goArenaTitle.Get(), reward->node, imgArenaIcon->node}) each->SetActive(true);
    } else if (ladyData.type == "2") {
        imgBackground->SetColor(pageantBackground);
        for (Node* each : {goPageantTitle.Get(), reward->node, imgPageantCrown->node}) each->SetActive(true);
        reward->txtRewardAmount->SetColor(Color::White());
    } else {
        imgBackground->SetColor(podiumBackground);
        goPodiumTitle->SetActive(true);
        imgPodiumStar->node->SetActive(true);
    }
}

void LastWinnerLadyView::UpdatePosition() {
    static constexpr const char* kTags[] = {"leagues_lastwinners_firstwinner", "leagues_lastwinners_secondwinner",
                                            "leagues_lastwinners_thirdwinner"};
    const size_t place = PlaceIndex(ladyData.ladyRankingPosition);
    txtWinner->SetText(Translate(kTags[place]));
    txtWinner->SetColor(Pick(ladyData.type == "2" ? colorPlaceText : colorPlaceDarkText, place));
    if (place < goPlaceBadges.size()) goPlaceBadges[place]->SetActive(true);
    // Colours the three icons alike, though UpdateType has made just one of them visible.
    for (Image* icon : {imgArenaIcon.Get(), imgPageantCrown.Get(), imgPodiumStar.Get()})
        icon->SetColor(Pick(colorPlace, place));
}

void LastWinnerLadyView::UpdateReward() {
    if (ladyData.type == "1" || ladyData.type == "2") {
        const LeagueData* league =
            mainController ? mainController->LeaguesData().Find(mainController->LadyCurrentLeagueId()) : nullptr;
        // UpdateType has already shown the reward, so it must be hidden again when there is no
        // controller or no matching league.
        if (!league) return reward->node->SetActive(false);
        const auto& ranges = league->leagueRewards;
        // A single range applies to any rank; otherwise the key is the rank less one, so the
        // second place looks up key 1.
        const auto range = ranges.size() == 1 ? ranges.begin() : ranges.find(ladyData.ladyRankingPosition - 1);
        // A winner whose rank has no range of its own shows no reward.
        if (range == ranges.end()) return reward->node->SetActive(false);
        reward->PopulateReward(range->second);
        return;
    }
    const size_t place = PlaceIndex(ladyData.ladyRankingPosition);
    // PlaceIndex would count rank 0 as the first place, so the rank itself is checked to keep an
    // unranked lady from getting a statue.
    if (ladyData.ladyRankingPosition >= 1 && place < goStatues.size()) goStatues[place]->SetActive(true);
}

void LastWinnerLadyView::UpdateProgress() {
    const std::string number = std::to_string(ladyData.type == "4" ? ladyData.rating : ladyData.ladyDuelsWon);
    // The original box serves as the first digit, and copies are added only when a number is
    // longer than any before. After 1250, the number 87 reuses two of the four boxes and leaves
    // the others hidden.
    if (progressNumberBoxes.empty()) progressNumberBoxes.push_back(progressNumberBox);
    for (Node* box : progressNumberBoxes) box->SetActive(false);
    for (size_t i = 0; i < number.size(); ++i) {
        if (i >= progressNumberBoxes.size())
            progressNumberBoxes.push_back(Utilities::AddChild(goProgressContainer, progressNumberBox));
        Node* box = progressNumberBoxes[i];
        box->SetActive(true);
        box->GetInChildren<Label>()->SetText(std::string(1, number[i]));
    }
}

void LastWinnerLadyView::OnMagazineClick() {
    if (!ladyData.ladyId.empty()) GUIManager::instance->OpenProfileByLadyId(ladyData.ladyId);
}

} // namespace velmora
