/*
 * Opens a dropdown for one club's row and passes the choice to the controller that opened it.
 * OpenGuildMenu keeps a copy of the row and a Ref to the controller, and both buttons act on that
 * copy, so the list may reload its rows while the menu is open.
 */
#include "competitions/rankings/clubs/RankingOptionsMenu.h"

#include "competitions/rankings/RankingController.h"
#include "core/state/PlayerData.h"

namespace velmora {

REGISTER_COMPONENT(RankingOptionsMenu);

void RankingOptionsMenu::OnCreate() {
    goJoinGuildBtn->onClick.Connect(this, &RankingOptionsMenu::OnJoinGuildClick);
    goVisitGuildBtn->onClick.Connect(this, &RankingOptionsMenu::OnVisitGuildClick);
}

void RankingOptionsMenu::OpenGuildMenu(const Node* target, const PlayerRankingData& rankingGuildData,
                                       RankingController* controller) {
    rankingController = controller;
    selectedRankingGuildData = rankingGuildData;
    txtName->SetText(rankingGuildData.guildName);
    HideButtons();
    goVisitGuildBtn->node->SetActive(true);
    // Read anew at each opening, so a player who has joined a club since the last one no longer
    // sees this button.
    goJoinGuildBtn->node->SetActive(!PlayerData.isInGuild);
    dropdown->Open(target);
}

void RankingOptionsMenu::HideButtons() {
    goJoinGuildBtn->node->SetActive(false);
    goVisitGuildBtn->node->SetActive(false);
}

void RankingOptionsMenu::OnJoinGuildClick() {
    // Below the clubs' level the lock message shows and the menu stays, so that she may still visit.
    if (!RankingController::IsClubsUnlocked()) return RankingController::ShowClubsLockMessage();
    dropdown->Close();
    if (rankingController) rankingController->OnJoinGuildClick(selectedRankingGuildData);
}

void RankingOptionsMenu::OnVisitGuildClick() {
    dropdown->Close();
    // With an empty Ref the choice is dropped, and the menu is closed all the same.
    if (rankingController) rankingController->OnVisitGuildClick(selectedRankingGuildData);
}

} // namespace velmora
