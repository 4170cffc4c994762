/*
 * Declares the controller that the ranking views share: it owns rows, page bookkeeping and the tap
 * guard, while smaller components draw them and report taps back. A choice made in
 * RankingOptionsMenu comes back through OnJoinGuildClick or OnVisitGuildClick, and GuildJoinPopup
 * borrows the guard for its request. ExpRankingPanel stands apart: it is handed the controller
 * when opened but keeps its own rows, pages and loading flag. The static helpers can be called by
 * those components without an instance.
 */
#pragma once

#include "competitions/rankings/clubs/GuildJoinPopup.h"
#include "competitions/rankings/clubs/RankingOptionsMenu.h"
#include "competitions/rankings/experience/ExpRankingPanel.h"
#include "competitions/rankings/leagues/LeagueTopLadyView.h"
#include "competitions/rankings/leagues/LeaguesDivisionsPanel.h"
#include "competitions/rankings/leagues/PodiumRewardsView.h"
#include "competitions/rankings/list/RankingResizingScroller.h"
#include "competitions/rankings/records/LeagueData.h"
#include "competitions/rankings/winners/RankingWinnersScroller.h"
#include "core/net/TapGuard.h"
#include "ui_kit/tabs/CutoutTabSelection.h"
#include "ui_kit/tabs/RankingTab.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The scene "LeaguesRanking": the arena and pageant leagues, the podium contest, the experience ranking and the
/// club ranking under one bar of tabs, each a paged list with her own row, and the current season's box with its
/// rewards and last winners. From a club's row she may apply to the club or visit it.
class RankingController : public Component {
public:
    // These keys are text because a row's type is compared as text. LeagueTopLadyView spells out
    // "1", "2" and "4" itself to choose icon and score, so a changed value has to be changed there
    // too.
    static constexpr const char* ArenaRankingKey = "1";
    static constexpr const char* PageantRankingKey = "2";
    static constexpr const char* PodiumRankingKey = "4";
    // ExpRankingPanel writes the same literal into the type of her own row, so the two must stay
    // equal.
    static constexpr const char* PlayerRankingKey = "player";
    static constexpr const char* ClubsRankingKey = "clubs";

    // ExpRankingPanel calls this for each tier it shows, passing the tier's type, so the tier
    // buttons and this scene draw crowns from one source.
    static SpritePtr CrownOf(LeagueType type);
    // Static, so the options menu can test the lock before it touches its Ref to the controller,
    // which may be empty.
    static bool IsClubsUnlocked();
    static void ShowClubsLockMessage();

    // Hands out the member itself, not a copy: the reference follows later changes to the list and
    // is valid only as long as the controller lives.
    const LeagueList& LeaguesData() const { return leaguesData; }
    int LadyCurrentLeagueId() const { return ladyCurrentLeagueId; }
    bool IsLeagueMissing() const { return isLeagueMissing; }
    bool IsDiamond() const { return isDiamondLeague; }
    const std::string& CurrentRankingType() const { return currentRankingType; }
    // Covers this controller's guard only. Requests of the experience tab raise a separate flag,
    // which ExpRankingPanel::IsLoading() reports.
    bool IsBusy() const { return bool(isLoading); }

    void SelectTab(int tabIndex);
    void OnRankingClick();
    void OnRankingRewardsClick();
    void OnViewPreviousWinnersClick();
    void OnFindMyLadyClick();
    // The target is the node the dropdown opens at. The menu's method of the same name takes the
    // controller as a third argument, to call back with the choice.
    void OpenGuildMenu(const Node* target, const PlayerRankingData& row);
    // The options menu calls this after the clubs' lock check has passed and its dropdown is
    // closed. The row refers to the menu's own copy, which the next opening of the menu
    // overwrites.
    void OnJoinGuildClick(const PlayerRankingData& row);
    // Unlike the join, the menu calls this without a check of the clubs' lock.
    void OnVisitGuildClick(const PlayerRankingData& row);
    void GetDiamondLeague();

private:
    void OnCreate() override;
    void OnStarted() override;
    void MarkFirstVisits();

    // Tabs
    void OnTabClick(int tabIndex);
    void OnArenaTabClick(const char* key, int tabIndex);
    void OnPodiumTabClick();
    void OnPlayersTabClick();
    void OnClubsTabClick();
    void ClearTabContent();
    void ResetListPosition();
    void SetClubListPosition();
    void TintHeaderButtons(Button* active);

    // Answers
    void GetRankingData();
    void OnLeagueAnswer(const Json& answer);
    void ShowOwnLadyRow(const Json& row, bool showsFind);
    void ShowLeagueStatus();
    void GetPodiumData();
    void OnPodiumAnswer(const Json& answer);
    void GetClubsData();
    void OnClubsAnswer(const Json& answer);
    void PopulateCurrentSeason();
    void OnSeasonOver();
    void PopulateTopLadies();

    // The list
    void PopulateRankingScroller();
    void OnRecordShown(int index);
    void GetRankingPreviousPage();
    void GetRankingNextPage();
    void GetRankingPage(int page);
    void OnPageAnswer(int page, const Json& answer);
    /// False when no row of the list has that id.
    bool JumpToLady(const std::string& id, float seconds);
    Routine EndPageLoad();
    void ReadRows(const Json& rows, std::vector<PlayerRankingData>& into) const;

    // The header's buttons and views
    void OnRankingInfoClick();
    void OnNotInLeagueGoBtnClicked();
    void OnCloseDiamondClick();
    void ResetHeaderTabs();
    void ReloadCurrentTab();

    // The last winners
    void GetLastWinners();
    void OnLastWinnersAnswer(const Json& answer);
    void PopulateLastWinners();
    void OnArrowClick();

    PIECES(RankingTab, tabs);
    PIECE(CutoutTabSelection, selection);
    PIECE(Node, goPodiumNotification);
    PIECE(Node, goDiamondHeader);
    PIECE(Button, btnBackDiamond);
    PIECE(Button, btnCloseDiamond);

    PIECE(Node, goRankingPanel);
    PIECE(Node, goCurrentSeason);
    PIECE(Image, imgLeagueCrown);
    PIECE(Node, goPodiumStatues);
    PIECE(Label, txtLeagueName);
    PIECE(Timer, seasonTimer);
    PIECE(Button, btnRanking);
    PIECE(Button, btnRewards);
    PIECE(Node, goRewardsButton);
    PIECE(Button, btnLastWinners);
    PIECE(Button, btnInfo);
    PROPERTY(Color, DarkYellowColor, Color::FromBytes(255, 195, 14));

    PIECE(Node, goTopThree);
    PIECES(LeagueTopLadyView, topLadies);
    PIECE(Node, goRankingList);
    PIECE(ListView, rankingList);
    PIECE(RankingResizingScroller, resizingScroller);
    PIECE(Node, goOwnRow);
    PIECE(LeagueRankingEntryCellView, myLadyRow);
    PIECE(LeagueRankingEntryCellView, myClubRow);
    PIECE(Button, btnFindMe);
    PIECE(Node, goNotInLeague);
    PIECE(Label, txtNotInLeague);
    PIECE(Node, goNotInClub);
    PIECES(Button, btnGo);
    PIECE(Node, goNoResults);
    PIECE(Node, goLoading);

    PIECE(LeaguesDivisionsPanel, leaguesDivisionsPanel);
    PIECE(PodiumRewardsView, podiumRewards);
    // Close() may be called on this panel even if it was never opened, since it tests for its list
    // first.
    PIECE(ExpRankingPanel, expRankingPanel);

    PIECE(Node, goLastWinners);
    PIECE(RankingWinnersScroller, winnersScroller);
    PIECE(Node, goLastWinnerOwn);
    PIECE(LeagueRankingEntryCellView, lastWinnerOwnRow);
    PIECE(Node, txtNoWinners);
    PIECE(Button, btnArrow);
    /// Where the covers end above her own row of the last season, and how much lower they reach without it.
    PROPERTY(float, winnersBottom, 152);
    PROPERTY(float, coversExtension, 100);

    PIECE(RankingOptionsMenu, rankingOptionsMenu);
    PIECE(GuildJoinPopup, joinPopup);

    LeagueList leaguesData;
    int ladyCurrentLeagueId = 0;
    std::vector<PlayerRankingData> playersRanking;
    std::vector<PlayerRankingData> lastTopWinners;
    // Starts without a value, so "no podium data yet" can be told from data that are all zero.
    std::optional<PodiumData> podiumData;
    std::optional<PlayerRankingData> ladyRankingData;
    RecycledListController<PlayerRankingData> rankingRows;
    RankingPages pages;
    bool ladyIsInLeague = true;
    bool isLeagueEmpty = false;
    bool isPreviousLeague = false;
    bool isPreviousPodium = false;
    bool isDiamondLeague = false;
    bool isLeagueMissing = false;
    bool isGuildRanking = false;
    // -1 is no index of a tab, so before the first choice a comparison with a real tab index
    // fails.
    int currentTabIndex = -1;
    // Starts empty, which equals none of the five ranking keys above.
    std::string currentRankingType;
    int leagueTimeLeft = 0;
    bool initialLoad = true;
    // GuildJoinPopup keeps the address of the guard it is given, so this has to stay a member that
    // outlives the popup's use of it. While it is held, the popup refuses to send an application.
    TapGuard isLoading;
    bool waitForPageLoad = false;
    std::string ladyIdToJumpTo;
    bool isArrowUp = false;
};

} // namespace velmora
