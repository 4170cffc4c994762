/*
 * Fills and drives a screen of league buttons. Open stores the controller, shows the node and has
 * PopulateLeagues bind the buttons to the controller's league list and select the player's own
 * league. That selection and later taps both end in OnLeagueSelected, which repaints crown, title,
 * levels, rewards and background. lastSelectedLeague carries the choice from one tap to the next
 * and into OnRankingCupClick. Close hands control back through OnRankingClick.
 */
#include "competitions/rankings/leagues/LeaguesDivisionsPanel.h"

#include "competitions/rankings/RankingController.h"
#include "core/pictures/IconsManager.h"

namespace velmora {

REGISTER_COMPONENT(LeaguesDivisionsPanel);

void LeaguesDivisionsPanel::OnCreate() {
    goRankingCupBtn->onClick.Connect(this, &LeaguesDivisionsPanel::OnRankingCupClick);
    if (btnBack) btnBack->onClick.Connect(this, &LeaguesDivisionsPanel::Close);
    if (btnClose) btnClose->onClick.Connect(this, &LeaguesDivisionsPanel::Close);
}

void LeaguesDivisionsPanel::Open(RankingController* controller) {
    rankingController = controller;
    node->SetActive(true);
    // Forgetting the last choice makes OnLeagueSelected repaint even when the same button is
    // chosen again; otherwise its early return would keep the details of the previous opening.
    lastSelectedLeague = nullptr;
    PopulateLeagues();
}

void LeaguesDivisionsPanel::PopulateLeagues() {
    for (LeaguesPanelLeagueItem* item : leagueItems) {
        item->SetDefaultView();
        item->node->SetActive(false);
    }
    const LeagueList& leagues = rankingController->LeaguesData();
    LeaguesPanelLeagueItem* own = nullptr;
    // Stops at the shorter of the two lists: with 5 leagues and 7 buttons the last two stay
    // hidden, and leagues beyond the last button are not shown.
    for (size_t i = 0; i < leagues.order.size() && i < leagueItems.size(); ++i) {
        LeaguesPanelLeagueItem* item = leagueItems[i];
        item->node->SetActive(true);
        item->LeagueId = leagues.order[i];
        item->onClickAction = {this, &LeaguesDivisionsPanel::OnLeagueSelected};
        // LeagueList::Parse enters an id in both order and byId, so at() finds it; an id in order
        // alone would throw.
        const LeagueData& league = leagues.byId.at(item->LeagueId);
        item->SetCrown(RankingController::CrownOf(league.leagueType));
        if (item->LeagueId == rankingController->LadyCurrentLeagueId()) own = item;
    }
    if (!own) return;
    own->MarkAsMyLeague();
    // The frame is set here because OnLeagueSelected does not set it; on a tap the button has
    // already done so itself.
    own->MarkAsSelected();
    if (leaguesScroll) leaguesScroll->Reveal(*own->node);
    OnLeagueSelected(own);
}

void LeaguesDivisionsPanel::OnLeagueSelected(LeaguesPanelLeagueItem* item) {
    if (item == lastSelectedLeague.Get()) return;
    if (lastSelectedLeague) lastSelectedLeague->Deselect();
    lastSelectedLeague = item;
    const LeagueData* league = rankingController->LeaguesData().Find(item->LeagueId);
    if (!league) return;
    UpdateCrownAndTitle(*league);
    ShowRewards(*league);

    goRankingCupBtn->node->SetActive(false);
    const bool isOwn =
        !rankingController->IsLeagueMissing() && item->LeagueId == rankingController->LadyCurrentLeagueId();
    imgBackground->SetColor(isOwn ? MyLeagueBackgroundColor : DefaultBackgroundColor);
    goDefaultCrownCircle->SetActive(!isOwn);
    goActiveCrownCircle->SetActive(isOwn);
}

void LeaguesDivisionsPanel::UpdateCrownAndTitle(const LeagueData& league) {
    txtLeagueName->SetText(league.leagueName);
    txtLeagueName->SetColor(LeagueColor(league.leagueType));
    imgBigCrown->SetSprite(RankingController::CrownOf(league.leagueType));
    const std::string range = LevelRangeText(league.leagueType, league.minLevel, league.maxLevel, true);
    if (!range.empty()) txtLeagueLevelRange->SetText(range);
}

void LeaguesDivisionsPanel::ShowRewards(const LeagueData& league) {
    const auto& ranges = league.leagueRewards;
    goAllRewards->SetActive(ranges.size() >= 2);
    goSingleReward->SetActive(ranges.size() == 1);
    // A lone range has its own item. Otherwise slot i takes the range with key i, which fits the
    // keys from 0 that ParseRanges gives, and slots without a range are hidden.
    if (ranges.size() == 1) return singleRewardItem->PopulateReward(ranges.begin()->second);
    for (size_t i = 0; i < rewardItems.size(); ++i) {
        const auto range = ranges.find(static_cast<int>(i));
        rewardItems[i]->node->SetActive(range != ranges.end());
        if (range != ranges.end()) rewardItems[i]->PopulateReward(range->second);
    }
}

void LeaguesDivisionsPanel::Close() {
    node->SetActive(false);
    if (rankingController) rankingController->OnRankingClick();
}

void LeaguesDivisionsPanel::OnRankingCupClick() {
    // Close leaves lastSelectedLeague set, so the choice can still be read after the panel is
    // hidden.
    Close();
    if (!lastSelectedLeague || !rankingController) return;
    const LeagueData* selected = rankingController->LeaguesData().Find(lastSelectedLeague->LeagueId);
    const LeagueData* own = rankingController->LeaguesData().Find(rankingController->LadyCurrentLeagueId());
    const bool ownIsDiamond = own && own->leagueType == LeagueType::Diamond;
    // The diamond league is requested when the chosen league is Diamond, her league id is not 0
    // and her own league is not known to be Diamond.
    if (selected && selected->leagueType == LeagueType::Diamond && rankingController->LadyCurrentLeagueId() != 0 &&
        !ownIsDiamond)
        rankingController->GetDiamondLeague();
}

} // namespace velmora
