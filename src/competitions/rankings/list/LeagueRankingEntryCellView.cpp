/*
 * Draws one ranking row in either of two shapes, a lady or a club. Both populate methods first
 * copy the row into rankingData, because ShowPosition, SetGuildBackground and the click handler
 * read it from there. isGuildItem remembers the shape so that a later click opens a profile or the
 * club menu. A cell can be filled again with the other shape, so both methods also reset what the
 * other one shows.
 */
#include "competitions/rankings/list/LeagueRankingEntryCellView.h"

#include "competitions/rankings/RankingController.h"
#include "core/text/Utilities.h"
#include "shell/GUIManager.h"
#include "ui_kit/pictures/SmallGuildLogoFitter.h"
#include "ui_kit/thumbs/PictureView.h"

namespace velmora {

REGISTER_COMPONENT(LeagueRankingEntryCellView);

void LeagueRankingEntryCellView::OnCreate() {
    if (button) button->onClick.Connect(this, &LeagueRankingEntryCellView::OnRankingEntryClick);
}

void LeagueRankingEntryCellView::PopulateEntry(const PlayerRankingData& data, RankingController* mainController) {
    rankingData = data;
    rankingController = mainController;
    isGuildItem = false;
    // Club parts start hidden and come back below if the lady has a club, so a row without one
    // shows no logo from an earlier fill.
    goGuildLogo->SetActive(false);
    if (txtGuildName) txtGuildName->node->SetActive(false);
    if (goMembers) goMembers->SetActive(false);
    ShowPosition();
    txtLevel->SetText(Utilities::FormatNumbers(data.ladyLevel, true));
    if (txtLadyName) txtLadyName->SetText(data.ladyName);
    SetBackground(data.IsOwn());
    if (goAvatar) goAvatar->SetActive(true);
    if (rawAvatar) rawAvatar->Load(data.avatarUrl);
    if (data.hasGuild) {
        SetGuildBackground();
        if (txtGuildName) {
            txtGuildName->node->SetActive(true);
            txtGuildName->SetText(data.guildName);
        }
    }
    // The type picks both the number and its icon. A type outside these four shows the duels won
    // with no icon.
    if (data.type == "1")
        ShowProgress(data.ladyDuelsWon, goArenaIcon);
    else if (data.type == "2")
        ShowProgress(data.ladyDuelsWon, goPageantIcon);
    else if (data.type == "4")
        ShowProgress(data.rating, goPodiumStar);
    else if (data.type == "player")
        ShowProgress(data.experience, goExperienceIcon);
    else
        ShowProgress(data.ladyDuelsWon, nullptr);
}

void LeagueRankingEntryCellView::PopulateGuildEntry(const PlayerRankingData& data, RankingController* mainController) {
    rankingData = data;
    rankingController = mainController;
    isGuildItem = true;
    SetBackground(data.IsOwn());
    ShowPosition();
    // The club's name takes the place of the lady's name, so the separate club label is switched
    // off.
    if (txtLadyName) txtLadyName->SetText(data.guildName);
    if (txtGuildName) txtGuildName->node->SetActive(false);
    if (rawAvatar) rawAvatar->Clear();
    if (goAvatar) goAvatar->SetActive(false);
    txtLevel->SetText(Utilities::FormatNumbers(data.guildLevel, true));
    if (goMembers) goMembers->SetActive(true);
    if (txtMembersCount)
        txtMembersCount->SetText(std::to_string(data.guildMembers) + "/" + std::to_string(data.guildMaxMembers));
    SetGuildBackground();
    ShowProgress(data.guildPrestige, goPrestigeIcon);
}

// Must come after PopulateEntry, since ShowProgress turns goProgress on again.
void LeagueRankingEntryCellView::SetAsMyLady() {
    goProgress->SetActive(false);
}

void LeagueRankingEntryCellView::SetBackground(bool isSelected) {
    if (imgBackground) imgBackground->SetColor(isSelected ? selectedColor : defaultColor);
}

void LeagueRankingEntryCellView::ShowPosition() {
    const int rank = rankingData.ladyRankingPosition;
    // A rank of 0 or less means not ranked, so the label is emptied and hidden.
    txtPosition->SetText(rank > 0 ? Utilities::FormatNumbers(rank, true) : "");
    txtPosition->node->SetActive(rank > 0);
}

void LeagueRankingEntryCellView::ShowProgress(int64_t value, Node* icon) {
    goProgress->SetActive(true);
    txtProgress->SetText(Utilities::FormatNumbers(value, true));
    // Comparing each icon with the wanted one leaves at most one lit, and a null icon turns all of
    // them off. The prestige icon is optional and is therefore handled apart.
    for (Node* each : {goArenaIcon.Get(), goPageantIcon.Get(), goPodiumStar.Get(), goExperienceIcon.Get()})
        each->SetActive(each == icon);
    if (goPrestigeIcon) goPrestigeIcon->SetActive(goPrestigeIcon.Get() == icon);
}

void LeagueRankingEntryCellView::SetGuildBackground() {
    goGuildLogo->SetActive(true);
    smallLogoFitter->Show(rankingData.guildBackground, rankingData.guildForeground);
}

void LeagueRankingEntryCellView::OnRankingEntryClick() {
    if (!isGuildItem) {
        // A row without a lady id ignores the click.
        if (!rankingData.ladyId.empty()) GUIManager::instance->OpenProfileByLadyId(rankingData.ladyId);
        return;
    }
    if (rankingController) rankingController->OpenGuildMenu(goGuildLogo, rankingData);
}

} // namespace velmora
