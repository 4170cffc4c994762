/*
 * Shows one leading lady of a ranking with name, score and figure, and opens her profile on a tap.
 * PopulateTopLadyView keeps a copy of the row so that a later tap knows whose id to use; Clear
 * resets it, and a tap with an empty id does nothing.
 */
#include "competitions/rankings/leagues/LeagueTopLadyView.h"

#include "avatar/models/BasicModelController.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(LeagueTopLadyView);

void LeagueTopLadyView::OnCreate() {
    button->onClick.Connect(this, &LeagueTopLadyView::OnTopLadyClick);
}

void LeagueTopLadyView::PopulateTopLadyView(const PlayerRankingData& playerData) {
    playerRanking = playerData;
    txtLadyName->SetText(playerData.ladyName);
    const bool isPodium = playerData.type == "4";
    // Type "4" is scored by rating, other types by duels won: a row of type "1" with 12 duels won
    // and a rating of 900 shows the 12.
    txtProgress->SetText(Utilities::FormatNumbers(isPodium ? playerData.rating : playerData.ladyDuelsWon, true));
    goArenaIcon->SetActive(playerData.type == "1");
    goPageantIcon->SetActive(playerData.type == "2");
    goPodiumStar->SetActive(isPodium);
    // A figure that comes for a lady whom the view no longer shows is overtaken by hers.
    if (playerData.ladyImgUrl.empty()) return handlerLadyImage->ClearImages();
    handlerLadyImage->LoadImageFromUrl(playerData.ladyImgUrl);
}

void LeagueTopLadyView::Clear() {
    playerRanking = {};
    handlerLadyImage->ClearImages();
}

void LeagueTopLadyView::OnTopLadyClick() {
    if (!playerRanking.ladyId.empty()) GUIManager::instance->OpenProfileByLadyId(playerRanking.ladyId);
}

} // namespace velmora
