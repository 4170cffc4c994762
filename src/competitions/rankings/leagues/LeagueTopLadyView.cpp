#include "competitions/rankings/leagues/LeagueTopLadyView.h"

#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(LeagueTopLadyView);

void LeagueTopLadyView::OnCreate() {
    button->onClick.Connect(this, &LeagueTopLadyView::OnTopLadyClick);
}

void LeagueTopLadyView::PopulateTopLadyView(const PlayerRankingData& playerData) {
    playerRanking = playerData;
    txtLadyName->SetText(playerData.ladyName);
    const bool isPodium = playerData.type == "4";
    txtProgress->SetText(Utilities::FormatNumbers(isPodium ? playerData.rating : playerData.ladyDuelsWon, true));
    goArenaIcon->SetActive(playerData.type == "1");
    goPageantIcon->SetActive(playerData.type == "2");
    goPodiumStar->SetActive(isPodium);
    // The picture view drops a figure that comes for a lady whom the view no longer shows.
    handlerLadyImage->Load(playerData.ladyImgUrl);
}

void LeagueTopLadyView::Clear() {
    playerRanking = {};
    handlerLadyImage->Clear();
}

void LeagueTopLadyView::OnTopLadyClick() {
    if (!playerRanking.ladyId.empty()) GUIManager::instance->OpenProfileByLadyId(playerRanking.ladyId);
}

} // namespace velmora
