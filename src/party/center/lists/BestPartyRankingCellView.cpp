/*
 * Fills one reusable row of the best parties' ranking and passes its taps on. Populate keeps a
 * copy of the record and the panel, which the two tap handlers read later: the avatar opens the
 * host's profile, the row itself shows the party's photo through the panel.
 */
#include "party/center/lists/BestPartyRankingCellView.h"

#include "party/center/lists/PartyCenterPartiesPanel.h"
#include "shell/GUIManager.h"

namespace velmora {

REGISTER_COMPONENT(BestPartyRankingCellView);

void BestPartyRankingCellView::OnCreate() {
    btnAvatar->onClick.Connect(this, &BestPartyRankingCellView::OnAvatarClick);
    btnBestPartyRankingItem->onClick.Connect(this, &BestPartyRankingCellView::OnBestPartyRankingItemClick);
}

void BestPartyRankingCellView::Populate(const BestPartyRankingData& row, PartyCenterPartiesPanel* panel) {
    data = row;
    mainPanel = panel;
    imgAvatar->Load(row.avatarUrl);
    txtName->SetText(row.ladyName);
    goGuild->SetActive(row.hasGuild);
    if (row.hasGuild) {
        txtGuildName->SetText(row.guildName);
        guildLogo->Show(row.guildBackground, row.guildForeground);
    }
    txtLevel->SetText(std::to_string(row.level));
    txtRankingPlace->SetText(std::to_string(row.playerRankingPosition));
    ShowPlace(row.playerRankingPosition);
    txtVotes->SetText(std::to_string(row.votes));
}

// Badges count from 0 and places from 1, so place 2 lights badge 1 and takes colors[1]. From place
// 4 on, the name falls back to the default colour, which also resets a reused row.
void BestPartyRankingCellView::ShowPlace(int place) {
    for (int index = 0; index < std::ssize(goPlaceBadges); ++index) {
        goPlaceBadges[index]->SetActive(index + 1 == place);
        if (index < std::ssize(goPlaceGradients)) goPlaceGradients[index]->SetActive(index + 1 == place);
    }
    const Color colors[] = {FirstPlaceNameColor, SecondPlaceNameColor, ThirdPlaceNameColor};
    txtName->SetColor(place >= 1 && place <= 3 ? colors[place - 1] : DefaultNameColor);
}

void BestPartyRankingCellView::OnAvatarClick() {
    if (!data.ladyId.empty()) GUIManager::instance->OpenProfileByLadyId(data.ladyId);
}

void BestPartyRankingCellView::OnBestPartyRankingItemClick() {
    if (!mainPanel) return;
    // ShowPhoto takes a party record, so one is made with the two fields it reads, the photo's
    // address and the name.
    auto party = std::make_shared<PartyData>();
    party->photoUrl = data.photoUrl;
    party->partyName = data.partyName;
    mainPanel->ShowPhoto(party);
}

} // namespace velmora
