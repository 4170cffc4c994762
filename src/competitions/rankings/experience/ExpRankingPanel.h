#pragma once

#include "competitions/rankings/leagues/LeaguesPanelLeagueItem.h"
#include "competitions/rankings/list/LeagueRankingEntryCellView.h"
#include "competitions/rankings/records/RankingPages.h"
#include "competitions/rankings/records/RankingTier.h"
#include "ui_kit/gestures/ScrollToObject.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// The players' tab: every lady ranked by experience within her tier of levels, with a button for each tier and
/// her own row while her own tier is shown. It pages its list with its own requests.
class ExpRankingPanel : public Component {
public:
    void Open(RankingController* controller);
    void Close();
    void OnFindMyLadyClick();
    bool IsLoading() const { return isLoading; }
    /// The tier shown, as the server names it.
    const std::string& SelectedTierId() const { return selectedTierId; }

private:
    void OnCreate() override;
    void GetTierInitialExpRanking(const std::string& tierId);
    void OnTierAnswer(const Json& answer);
    void GetRankingPage(int page);
    void OnPageAnswer(int page, const Json& answer);
    void GetRankingNextPage();
    void GetRankingPreviousPage();
    void OnRecordShown(int index);
    void OnTierClicked(LeaguesPanelLeagueItem* item);
    /// False when no row of the list has that id.
    bool JumpToLady(const std::string& id, float seconds);
    Routine EndPageLoad();
    void ClearScroller();
    void UpdateTiers();
    void UpdateHeader();
    void UpdateMyLadyView();
    void PopulateRankingScroller();
    const RankingTier* TierOf(const std::string& id) const;

    PIECE(Node, goLoading);
    PIECE(Label, txtTierName);
    PIECE(Label, txtTierLevelRange);
    PIECE(Node, goExpRankingScroller);
    PIECE(Node, goDivisionParent);
    PIECE(ListView, rankingScroller);
    PIECE(Node, goMyLady);
    PIECE(LeagueRankingEntryCellView, myLadyRankingView);
    PIECE(Button, btnFindMyLady);
    PIECES(LeaguesPanelLeagueItem, tierItems);
    OPTIONAL_PIECE(ScrollView, tiers);
    /// How far her own row pushes the list down.
    PROPERTY(float, myLadyRowHeight, 136);
    /// Where the list begins without her row.
    PROPERTY(float, listTop, 8);

    Ref<RankingController> mainController;
    RecycledListController<PlayerRankingData> playersRanking;
    std::vector<RankingTier> rankingTiers;
    PlayerRankingData ladyRankingData;
    Ref<LeaguesPanelLeagueItem> lastSelectedTier;
    std::string ladyTierId;
    std::string selectedTierId;
    RankingPages pages;
    std::string ladyIdToJumpTo;
    bool waitForPageLoad = false;
    bool isLoading = false;
    bool scrollerInitiated = false;
};

} // namespace velmora
