/*
 * Runs a ranking screen with tabs for the arena, the pageant, the podium, players and clubs.
 * currentRankingType holds the key of the open tab and decides the route, the row parser and what
 * several buttons do, so a tab click sets it before asking for data. The first answer for a
 * ranking renews the page counts, appends its rows to playersRanking and refills the scroller from
 * there; reaching either end of the list asks for a further page. The requests made here share
 * isLoading, and the methods that send them return while it is set. The players tab is handed over
 * to a panel of its own.
 */
#include "competitions/rankings/RankingController.h"

#include <algorithm>

#include "competitions/rankings/list/RowJump.h"
#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/pictures/IconsManager.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/state/TutorialData.h"
#include "core/text/Translation.h"
#include "shell/GUIManager.h"
#include "shell/SoundManager.h"

namespace velmora {

REGISTER_COMPONENT(RankingController);

namespace {

bool ByRank(const PlayerRankingData& a, const PlayerRankingData& b) {
    return a.ladyRankingPosition < b.ladyRankingPosition;
}

const Json& RowsOf(const Json& answer) {
    // A page answer may carry its rows under one of three keys, and the first one present is
    // taken. If none is there, the lookup after the loop decides, and OnPageAnswer stops unless it
    // gets a list.
    for (const char* key : {"ladiesOnPage", "rankingCurrentPodium", "ranking"})
        if (answer.Has(key)) return answer[key];
    return answer["ranking"];
}

} // namespace

SpritePtr RankingController::CrownOf(LeagueType type) {
    return IconsManager::GetIconCrown(type);
}

bool RankingController::IsClubsUnlocked() {
    return TutorialData.IsUnlocked("LadyClubs");
}

void RankingController::ShowClubsLockMessage() {
    GUIManager::instance->ShowErrorPopup(
        Translate("tutorial_city_lady_clubs_lock", TutorialScriptableObject::UnlockAtLevel("LadyClubs")));
}

void RankingController::OnCreate() {
    for (size_t i = 0; i < tabs.size(); ++i) tabs[i]->onClick.Connect(this, [this, i] { OnTabClick(int(i)); });
    btnRanking->onClick.Connect(this, &RankingController::OnRankingClick);
    btnRewards->onClick.Connect(this, &RankingController::OnRankingRewardsClick);
    btnLastWinners->onClick.Connect(this, &RankingController::OnViewPreviousWinnersClick);
    btnInfo->onClick.Connect(this, &RankingController::OnRankingInfoClick);
    btnArrow->onClick.Connect(this, &RankingController::OnArrowClick);
    btnFindMe->onClick.Connect(this, &RankingController::OnFindMyLadyClick);
    for (Button* go : btnGo) go->onClick.Connect(this, &RankingController::OnNotInLeagueGoBtnClicked);
    btnBackDiamond->onClick.Connect(this, &RankingController::OnRankingRewardsClick);
    btnCloseDiamond->onClick.Connect(this, &RankingController::OnCloseDiamondClick);
    // isGuildRanking is read when a row is filled, not when the list is set up, so the same row
    // views serve both ladies and clubs.
    rankingRows.Initiate<LeagueRankingEntryCellView>(rankingList,
                                                     [this](LeagueRankingEntryCellView& view, PlayerRankingData& row) {
                                                         if (isGuildRanking)
                                                             view.PopulateGuildEntry(row, this);
                                                         else
                                                             view.PopulateEntry(row, this);
                                                     });
    rankingRows.onRecordShown.Connect(this, &RankingController::OnRecordShown);
}

void RankingController::OnStarted() {
    for (Node* each : {goRankingPanel.Get(), myLadyRow->node, myClubRow->node, btnFindMe->node, goNotInLeague.Get(),
                       goNotInClub.Get()})
        each->SetActive(false);
    SoundManager::instance->StopMusic();
    MarkFirstVisits();
    // The key is set directly instead of through a tab click. The tab itself is marked by the
    // first league answer, which also brings the scene in.
    currentRankingType = ArenaRankingKey;
    GetRankingData();
}

void RankingController::MarkFirstVisits() {
    if (TutorialData.IsUnlocked("Contests") && !PlayerData.isContestsFirstVisited) {
        Utilities::SetVisitedLocation("isContestsFirstVisited", true);
        PlayerData.isContestsFirstVisited = true;
    }
    // The mark is hidden first and shown just when the podium is unlocked and not yet visited. The
    // flag set right after keeps a later call from showing it again.
    goPodiumNotification->SetActive(false);
    if (TutorialData.IsUnlocked("LadyPodiums") && !PlayerData.isPodiumFirstVisited) {
        goPodiumNotification->SetActive(true);
        Utilities::SetVisitedLocation("isPodiumFirstVisited", true);
        PlayerData.isPodiumFirstVisited = true;
    }
}

// Tabs

void RankingController::OnTabClick(int tabIndex) {
    // The order must match the tab buttons, because OnCreate passes on a button's index: index 2
    // has to be the podium.
    static constexpr const char* kKeys[] = {ArenaRankingKey, PageantRankingKey, PodiumRankingKey, PlayerRankingKey,
                                            ClubsRankingKey};
    // A click is dropped while a request runs, since the old tab would be cleared and the new
    // tab's own request then refused.
    if (isLoading || expRankingPanel->IsLoading() || tabIndex >= 5 || currentRankingType == kKeys[tabIndex]) return;
    if (tabIndex <= 1)
        OnArenaTabClick(kKeys[tabIndex], tabIndex);
    else if (tabIndex == 2)
        OnPodiumTabClick();
    else if (tabIndex == 3)
        OnPlayersTabClick();
    else
        OnClubsTabClick();
}

void RankingController::OnArenaTabClick(const char* key, int tabIndex) {
    SelectTab(tabIndex);
    ClearTabContent();
    // OnRankingClick reads this key: if it were still the podium's, the podium would be requested
    // here. OnRankingClick also resets isPreviousLeague, so the request at the end asks for the
    // running season.
    currentRankingType = key;
    OnRankingClick();
    rankingRows.JumpTo(0);
    ResetListPosition();
    GetRankingData();
}

void RankingController::OnPodiumTabClick() {
    goPodiumNotification->SetActive(false);
    // The clubs tab leaves the header hidden, the list expanded and toggling off, so the layout is
    // put back when coming from there.
    if (currentRankingType == ClubsRankingKey) ResetListPosition();
    SelectTab(2);
    ClearTabContent();
    currentRankingType = PodiumRankingKey;
    // With the podium key set, this call also sends the request, and no separate call for data
    // follows.
    OnRankingClick();
}

void RankingController::OnPlayersTabClick() {
    if (currentRankingType == ClubsRankingKey) ResetListPosition();
    SelectTab(3);
    ClearTabContent();
    currentRankingType = PlayerRankingKey;
    for (Node* each : {goCurrentSeason.Get(), goTopThree.Get(), goRankingList.Get(), goLastWinners.Get(),
                       podiumRewards->node, goNoResults.Get(), btnArrow->node})
        each->SetActive(false);
    leaguesDivisionsPanel->node->SetActive(false);
    expRankingPanel->Open(this);
}

void RankingController::OnClubsTabClick() {
    SelectTab(4);
    ClearTabContent();
    SetClubListPosition();
    goRankingPanel->SetActive(true);
    goRankingList->SetActive(true);
    leaguesDivisionsPanel->node->SetActive(false);
    for (Node* each : {goLastWinners.Get(), podiumRewards->node, btnArrow->node}) each->SetActive(false);
    expRankingPanel->Close();
    // ReadRows picks the club parser by this key, so it has to be in place before the answer
    // arrives.
    currentRankingType = ClubsRankingKey;
    GetClubsData();
}

void RankingController::SelectTab(int tabIndex) {
    // The range test covers the case that no tab has been selected yet.
    if (currentTabIndex >= 0 && currentTabIndex < std::ssize(tabs)) tabs[currentTabIndex]->SetSelected(false);
    currentTabIndex = tabIndex;
    tabs.at(tabIndex)->SetSelected(true);
    selection->MoveTabSelection(tabs[tabIndex]->node, 0.15f);
}

// Drops what belongs to the tab being left. The next answer appends its rows, so playersRanking
// has to be empty by then. The counts in pages are kept until an answer renews them.
void RankingController::ClearTabContent() {
    resizingScroller->EnableToggling();
    playersRanking.clear();
    // A list left far down would spring back through the header's threshold and close it again.
    rankingRows.scroller->StopMovement();
    rankingRows.ClearAndReloadData();
    rankingRows.scroller->SetScrollPosition(0);
    isGuildRanking = false;
    for (LeagueTopLadyView* view : topLadies) view->Clear();
    for (Node* each : {myLadyRow->node, myClubRow->node, btnFindMe->node, goNotInLeague.Get(), goNotInClub.Get()})
        each->SetActive(false);
    ladyRankingData.reset();
    lastTopWinners.clear();
}

void RankingController::ResetListPosition() {
    goCurrentSeason->SetActive(true);
    goTopThree->SetActive(true);
    resizingScroller->RetractScrollersContainer();
    resizingScroller->RetractScroller();
    resizingScroller->EnableToggling();
}

// Clubs are listed from first place down, without a season header or top three above them. The
// list therefore takes the full height, and toggling is off to keep it there.
void RankingController::SetClubListPosition() {
    for (Node* each : {goNoResults.Get(), goCurrentSeason.Get(), goTopThree.Get()}) each->SetActive(false);
    resizingScroller->ExpandScrollersContainer();
    resizingScroller->ExpandScroller();
    resizingScroller->DisableToggling();
}

// A null active button matches none of the four, so their icons turn white.
void RankingController::TintHeaderButtons(Button* active) {
    for (Button* button : {btnRanking.Get(), btnRewards.Get(), btnLastWinners.Get(), btnInfo.Get()})
        if (auto* icon = button->node->GetInChildren<Image>(Search::All))
            icon->SetColor(button == active ? DarkYellowColor : Color::White());
}

// The leagues

void RankingController::GetRankingData() {
    if (isLoading) return;
    for (Node* each : {goNoResults.Get(), goTopThree.Get(), goRankingList.Get(), goCurrentSeason.Get()})
        each->SetActive(false);
    goLoading->SetActive(true);
    WebCom::instance->Request(this, "contest/league/get/lady/data",
                              {{"leagueType", currentRankingType}, {"isPreviousLeague", isPreviousLeague ? "1" : "0"}},
                              &RankingController::OnLeagueAnswer,
                              {.holding = isLoading, .onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void RankingController::OnLeagueAnswer(const Json& answer) {
    goLoading->SetActive(false);
    // Done before the answer is checked, so the scene opens even if the first answer is refused.
    if (initialLoad) {
        initialLoad = false;
        SelectTab(0);
        GUIManager::instance->TransitionToThisScene();
    }
    goRankingPanel->SetActive(true);
    isLeagueMissing = false;
    if (!IsAccepted(answer)) {
        isLeagueMissing = true;
        if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer["message"].Text());
        return;
    }
    if (answer.Has("isInLeague")) ladyIsInLeague = answer["isInLeague"].AsBool();
    if (answer.Has("isLeagueEmpty")) isLeagueEmpty = answer["isLeagueEmpty"].AsBool();
    if (answer.Has("allRewardGroupsData")) leaguesData = LeagueList::Parse(answer["allRewardGroupsData"]);
    leagueTimeLeft = answer.TryGetInt("activeTimeLeft");
    ladyCurrentLeagueId = answer.TryGetInt("ladyLeagueRewardGroupId");
    pages.Renew(answer.TryGetInt("totalRankingPagesNum"), answer.TryGetInt("numLadiesPerPage"));
    // The top ladies go in first, because PopulateTopLadies reads the places from the front of
    // playersRanking.
    ReadRows(answer["topLadies"], playersRanking);
    ReadRows(answer["ladiesOnPage"], playersRanking);
    if (answer.Has("ladyRankingStat")) {
        // If the field is present but not an object, the old row data is dropped and no new row is
        // shown.
        ladyRankingData.reset();
        if (answer["ladyRankingStat"].IsObject()) ShowOwnLadyRow(answer["ladyRankingStat"], true);
    }
    // Comes after ShowOwnLadyRow, since it hides that row and the find button again if she is in
    // no league.
    ShowLeagueStatus();
    PopulateCurrentSeason();
    PopulateTopLadies();
    if (pages.totalPages >= 1) {
        pages.MarkLoaded(1);
        PopulateRankingScroller();
    }
}

void RankingController::ShowOwnLadyRow(const Json& row, bool showsFind) {
    ladyRankingData = PlayerRankingData::ParseLady(row, currentRankingType);
    ladyRankingData->UpdateOwnLadyWithProfileData();
    myLadyRow->node->SetActive(true);
    myLadyRow->PopulateEntry(*ladyRankingData, this);
    btnFindMe->node->SetActive(showsFind);
    if (showsFind) myLadyRow->SetAsMyLady();
}

void RankingController::ShowLeagueStatus() {
    if (!ladyIsInLeague) {
        myLadyRow->node->SetActive(false);
        btnFindMe->node->SetActive(false);
        goNotInLeague->SetActive(true);
        txtNotInLeague->SetText(Translate(currentRankingType == ArenaRankingKey ? "leagues_noleague_compete_arena"
                                                                                : "leagues_noleague_compete_pageant"));
    }
    if (!isLeagueEmpty) {
        goTopThree->SetActive(true);
        goRankingList->SetActive(true);
        goCurrentSeason->SetActive(true);
    } else {
        // An empty league has no places and no list to show. The season header remains for a lady
        // who is in it.
        goCurrentSeason->SetActive(ladyIsInLeague);
    }
}

void RankingController::PopulateCurrentSeason() {
    const bool isLeague = currentRankingType == ArenaRankingKey || currentRankingType == PageantRankingKey;
    imgLeagueCrown->node->SetActive(isLeague);
    goPodiumStatues->SetActive(!isLeague);
    if (isLeague) {
        const LeagueData* league = leaguesData.Find(ladyCurrentLeagueId);
        // A league id not found in leaguesData gives the Newbie crown and colour with an empty
        // name.
        const LeagueType type = league ? league->leagueType : LeagueType::Newbie;
        imgLeagueCrown->SetSprite(CrownOf(type));
        txtLeagueName->SetText(league ? league->leagueName : "");
        txtLeagueName->SetColor(LeagueColor(type));
    } else {
        txtLeagueName->SetText(podiumData ? podiumData->podiumName : "");
        txtLeagueName->SetColor(Color::White());
    }
    // A season that is already over shows no time, and stays on this screen.
    if (leagueTimeLeft >= 1)
        seasonTimer->StartCountdown(leagueTimeLeft, {this, &RankingController::OnSeasonOver});
    else
        seasonTimer->StartCountdown(0);
    TintHeaderButtons(btnRanking);
}

void RankingController::OnSeasonOver() {
    GUIManager::instance->TransitionToNextScene("City");
}

void RankingController::PopulateTopLadies() {
    for (LeagueTopLadyView* view : topLadies) view->node->SetActive(false);
    if (playersRanking.empty()) return;
    goTopThree->SetActive(true);
    for (size_t i = 0; i < topLadies.size() && i < playersRanking.size(); ++i) {
        // Place i shows row i only if that row's rank is i + 1. With ranks 1, 2 and 4 in front,
        // the third place stays hidden.
        if (playersRanking[i].ladyRankingPosition != int(i) + 1) continue;
        topLadies[i]->node->SetActive(true);
        topLadies[i]->PopulateTopLadyView(playersRanking[i]);
    }
}

// The podium

void RankingController::GetPodiumData() {
    if (isLoading) return;
    for (Node* each : {goTopThree.Get(), goCurrentSeason.Get(), goRankingList.Get(), goPodiumStatues.Get()})
        each->SetActive(false);
    goLoading->SetActive(true);
    WebCom::instance->Request(this, "contest/podium/get/data",
                              {{"podiumType", PodiumRankingKey}, {"isPrevious", isPreviousPodium ? "1" : "0"}},
                              &RankingController::OnPodiumAnswer,
                              {.holding = isLoading, .onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void RankingController::OnPodiumAnswer(const Json& answer) {
    goLoading->SetActive(false);
    goCurrentSeason->SetActive(true);
    goRankingList->SetActive(true);
    imgLeagueCrown->node->SetActive(false);
    goPodiumStatues->SetActive(true);
    if (!IsAccepted(answer)) return;
    podiumData = PodiumData{.podiumName = answer.TryGetString("podium_name_translated")};
    // The countdown belongs to the running podium, so an answer about the previous one leaves it
    // alone.
    if (!isPreviousPodium) leagueTimeLeft = answer.TryGetInt("podium_time_left");
    pages.Renew(answer.TryGetInt("total_pages_number"), answer.TryGetInt("num_ladies_per_page"));
    if (answer["lady_ranking_stats"].IsObject()) {
        // Passing false keeps the find button off at first. It is switched on below for a rank
        // above 0, as an unranked lady has no place in the list to jump to.
        ShowOwnLadyRow(answer["lady_ranking_stats"], false);
        if (ladyRankingData->ladyRankingPosition > 0) {
            btnFindMe->node->SetActive(true);
            myLadyRow->SetAsMyLady();
        }
    }
    podiumData->podiumRewards = LeagueRewardData::ParseRanges(answer["rewards_data"]);
    if (isPreviousPodium && answer.Has("top_ladies")) {
        lastTopWinners.clear();
        ReadRows(answer["top_ladies"], lastTopWinners);
        PopulateLastWinners();
    }
    ReadRows(answer["ranking"], playersRanking);
    // Skipped for the previous podium: PopulateCurrentSeason would tint the ranking button instead
    // of the winners' one, and PopulateTopLadies could bring the top three back into the winners'
    // view.
    if (!isPreviousPodium) {
        PopulateCurrentSeason();
        PopulateTopLadies();
    }
    if (pages.totalPages < 1) {
        goNoResults->SetActive(true);
        goTopThree->SetActive(false);
        goRankingList->SetActive(false);
        return;
    }
    goNoResults->SetActive(false);
    pages.MarkLoaded(1);
    PopulateRankingScroller();
}

// The clubs

void RankingController::GetClubsData() {
    if (isLoading) return;
    goLoading->SetActive(true);
    WebCom::instance->Request(this, "ranking/clubs/get/data", {}, &RankingController::OnClubsAnswer,
                              {.holding = isLoading, .onEnd = {this, [this] { goLoading->SetActive(false); }}});
}

void RankingController::OnClubsAnswer(const Json& answer) {
    goLoading->SetActive(false);
    if (!IsAccepted(answer)) return;
    pages.Renew(answer.TryGetInt("totalRankingPages"), answer.TryGetInt("clubsPerPage"));
    if (answer.Has("ladyClubRankingStat")) {
        // An object is her club's row, and any other value under this key shows the panel for
        // ladies without a club. If the key is absent, neither is shown.
        ladyRankingData.reset();
        if (answer["ladyClubRankingStat"].IsObject()) {
            ladyRankingData = PlayerRankingData::ParseClub(answer["ladyClubRankingStat"]);
            ladyRankingData->guildMembers = answer.TryGetInt("guild_members_count");
            ladyRankingData->guildMaxMembers = answer.TryGetInt("total_guild_members_count");
            myClubRow->node->SetActive(true);
            btnFindMe->node->SetActive(true);
            myClubRow->PopulateGuildEntry(*ladyRankingData, this);
        } else {
            goNotInClub->SetActive(true);
        }
    }
    ReadRows(answer["ranking"], playersRanking);
    if (pages.totalPages >= 1) pages.MarkLoaded(1);
    // Set before the refill, which then keeps the first three places in the list: ranks 1 to 10
    // give ten rows for clubs, but seven for ladies. The rows are also drawn as clubs because of
    // it.
    isGuildRanking = true;
    PopulateRankingScroller();
}

// The list

void RankingController::ReadRows(const Json& rows, std::vector<PlayerRankingData>& into) const {
    const auto parse = [this](const Json& row) {
        return currentRankingType == ClubsRankingKey ? PlayerRankingData::ParseClub(row)
                                                     : PlayerRankingData::ParseLady(row, currentRankingType);
    };
    // Rows are added behind those already there, so that pages gather in one vector. A caller that
    // wants a fresh list has to clear it first.
    std::ranges::move(PlayerRankingData::ParseList(rows, parse), std::back_inserter(into));
}

void RankingController::PopulateRankingScroller() {
    rankingRows.data.clear();
    // The first three places stand over the list, in the leagues and the podium.
    for (const PlayerRankingData& row : playersRanking)
        if (isGuildRanking || row.ladyRankingPosition > 3) rankingRows.data.push_back(row);
    rankingRows.ReloadData();
}

void RankingController::OnRecordShown(int index) {
    // The first row coming into view asks for the page before, the last one for the page after. In
    // a list of one row, that row does both.
    if (index == 0) GetRankingPreviousPage();
    if (index == std::ssize(rankingRows.data) - 1) GetRankingNextPage();
}

void RankingController::GetRankingPreviousPage() {
    if (waitForPageLoad || rankingRows.data.empty()) return;
    const int current = pages.currentPage;
    const std::optional<int> page = pages.PreviousPage();
    if (!page) return;
    if (isLoading) {
        // PreviousPage may already have moved currentPage. Putting the old value back keeps this
        // page from being passed over the next time the top comes into view.
        pages.currentPage = current;
        return;
    }
    // The new rows will go in above this one. Jumping back to it after the refill keeps the
    // player's place in the list.
    ladyIdToJumpTo = rankingRows.data.front().RowId();
    GetRankingPage(*page);
}

void RankingController::GetRankingNextPage() {
    if (waitForPageLoad || isLoading) return;
    if (const std::optional<int> page = pages.NextPage()) GetRankingPage(*page);
    // GetRankingPage turns toggling off, and here it comes back on at once, whether or not there
    // was a page to ask for. Clubs and the previous podium are left out, as their layouts switch
    // toggling off on purpose.
    if (currentRankingType != ClubsRankingKey && !isPreviousPodium) resizingScroller->EnableToggling();
}

void RankingController::GetRankingPage(int page) {
    if (isLoading) return;
    PostFields fields;
    std::string route;
    if (currentRankingType == ArenaRankingKey || currentRankingType == PageantRankingKey) {
        route = "contest/league/get/ranking/next";
        fields = {{"leagueType", currentRankingType}, {"page", page}};
    } else if (currentRankingType == PodiumRankingKey) {
        route = "contest/podium/get/ranking/next";
        fields = {{"podiumType", PodiumRankingKey}, {"page", page}, {"isPrevious", isPreviousPodium ? "1" : "0"}};
    } else if (currentRankingType == ClubsRankingKey) {
        route = "ranking/clubs/get/ranking/next";
        fields = {{"page", page}};
    } else {
        // The players tab has no route here. Leaving before SetLoading means that no loading state
        // is left behind.
        return;
    }
    rankingRows.SetLoading(true);
    resizingScroller->DisableToggling();
    WebCom::instance->Request(this, route, std::move(fields),
                              [this, page](const Json& answer) { OnPageAnswer(page, answer); },
                              {.holding = isLoading, .onEnd = {this, [this] { rankingRows.SetLoading(false); }}});
}

void RankingController::OnPageAnswer(int page, const Json& answer) {
    rankingRows.SetLoading(false);
    if (!IsAccepted(answer)) return;
    // A refused answer has returned above, so its page stays unmarked and OnFindMyLadyClick will
    // still fetch it instead of jumping.
    pages.MarkLoaded(page);
    if (page == 1 && !isGuildRanking) resizingScroller->EnableToggling();
    const Json& rows = RowsOf(answer);
    if (!rows.IsList()) return;
    ReadRows(rows, playersRanking);
    // An earlier page arrives behind the loaded ones: if ranks 21 to 30 are in and 11 to 20
    // follow, the sort moves the newcomers to the front. Being stable, it leaves rows of equal
    // rank in the order they came.
    std::ranges::stable_sort(playersRanking, ByRank);
    // The refill shows the first row again: no page is asked for until the list has come to the row it keeps.
    waitForPageLoad = true;
    PopulateRankingScroller();
    // Taken and emptied in one step, so that a page asked for later from the bottom does not jump
    // to an old target. If the jump starts, its callback runs EndPageLoad; with no target or no
    // such row it is started here. Otherwise waitForPageLoad would stay set and block further
    // pages.
    const std::string target = std::exchange(ladyIdToJumpTo, {});
    if (target.empty() || !JumpToLady(target, 0.02f)) StartRoutine(EndPageLoad());
}

Routine RankingController::EndPageLoad() {
    // Keeps the flag set to the end of the next frame, so that rows shown by the refill itself do
    // not ask for more pages.
    co_await NextFrame();
    co_await EndOfFrame();
    waitForPageLoad = false;
}

bool RankingController::JumpToLady(const std::string& id, float seconds) {
    return JumpToRow(rankingRows, id, &PlayerRankingData::RowId, seconds,
                     {this, [this] { StartRoutine(EndPageLoad()); }});
}

void RankingController::OnFindMyLadyClick() {
    if (currentRankingType == PlayerRankingKey) return expRankingPanel->OnFindMyLadyClick();
    if (isLoading || !ladyRankingData) return;
    // Clubs and ladies keep their rank in different fields, and the page is worked out from the
    // one that fits the list on screen.
    const int rank = isGuildRanking ? ladyRankingData->ladyGuildPosition : ladyRankingData->ladyRankingPosition;
    const std::optional<int> page = pages.PageOfRank(rank);
    if (!page) return;
    if (pages.IsLoaded(*page)) {
        JumpToLady(ladyRankingData->RowId(), 0.7f);
        return;
    }
    // Her page is not in yet. The old rows go first, since a list holding page 1 and page 7 would
    // hide the gap between them. The page record is renewed with the same counts, and currentPage
    // is set to her page so that scrolling carries on from there.
    playersRanking.clear();
    rankingRows.ClearAndReloadData();
    resizingScroller->ExpandScroller();
    pages.Renew(pages.totalPages, pages.perPage);
    pages.currentPage = *page;
    ladyIdToJumpTo = ladyRankingData->RowId();
    GetRankingPage(*page);
}

// The header's buttons

void RankingController::OnRankingClick() {
    btnArrow->node->SetActive(false);
    for (Node* each : {goNoResults.Get(), leaguesDivisionsPanel->node, podiumRewards->node, goLastWinners.Get()})
        each->SetActive(false);
    expRankingPanel->Close();
    goRankingPanel->SetActive(true);
    // The podium does not count as empty here, because its page count is about to be renewed by
    // the request at the end of this method.
    const bool isEmpty = pages.totalPages < 1 && currentRankingType != PodiumRankingKey;
    goNoResults->SetActive(isEmpty && !initialLoad);
    goTopThree->SetActive(!isEmpty);
    goRankingList->SetActive(!isEmpty);
    TintHeaderButtons(btnRanking);
    isPreviousLeague = false;
    resizingScroller->EnableToggling();
    // The leagues keep their loaded rows and are done. The running and the previous podium share
    // playersRanking, so the podium's rows are dropped and fetched again with isPreviousPodium
    // off.
    if (currentRankingType != PodiumRankingKey) return;
    resizingScroller->RetractScroller();
    playersRanking.clear();
    rankingRows.ClearAndReloadData();
    isPreviousPodium = false;
    GetPodiumData();
}

void RankingController::OnRankingRewardsClick() {
    TintHeaderButtons(btnRewards);
    goNoResults->SetActive(false);
    goLastWinners->SetActive(false);
    if (currentRankingType == ArenaRankingKey || currentRankingType == PageantRankingKey) {
        goRankingPanel->SetActive(false);
        leaguesDivisionsPanel->Open(this);
        return;
    }
    goTopThree->SetActive(false);
    goRankingList->SetActive(false);
    podiumRewards->node->SetActive(true);
    // Without an accepted podium answer there is nothing to show, and every place stays hidden.
    podiumRewards->PopulatePodiumRewards(podiumData);
}

void RankingController::OnRankingInfoClick() {
    const std::string& key = currentRankingType;
    // The players and clubs tabs have no text of this kind: the tag stays null and no popup opens.
    const char* tag = key == ArenaRankingKey     ? "contest_arena_info"
                      : key == PageantRankingKey ? "contest_pageant_info"
                      : key == PodiumRankingKey  ? "contest_podium_info"
                                                 : nullptr;
    if (tag) GUIManager::instance->ShowErrorPopup(Translate(tag));
}

// The Go buttons share this handler, and the open tab decides which scene comes next. For clubs
// the lock is tested first, and a locked player gets the message instead of the scene.
void RankingController::OnNotInLeagueGoBtnClicked() {
    if (currentRankingType == ArenaRankingKey) return GUIManager::instance->TransitionToNextScene("Arena", true);
    if (currentRankingType == PageantRankingKey)
        return GUIManager::instance->TransitionToNextScene("BeautyPageant", true);
    if (currentRankingType != ClubsRankingKey) return;
    if (!IsClubsUnlocked()) return ShowClubsLockMessage();
    GUIManager::instance->TransitionToNextScene("Guilds", true);
}

// Clubs

void RankingController::OpenGuildMenu(const Node* target, const PlayerRankingData& row) {
    rankingOptionsMenu->OpenGuildMenu(target, row, this);
}

void RankingController::OnJoinGuildClick(const PlayerRankingData& row) {
    if (!IsClubsUnlocked()) return ShowClubsLockMessage();
    joinPopup->Show(row, isLoading);
}

void RankingController::OnVisitGuildClick(const PlayerRankingData& row) {
    // The own club is always loaded as her own, whatever a visit before this one left behind.
    const bool isOwn = row.guildId == PlayerData.guildId;
    StaticData.loadMyGuild = isOwn;
    if (!isOwn) StaticData.enemyGuildId = row.guildId;
    GUIManager::instance->TransitionToNextScene("Guilds", true);
}

// The Diamond league

void RankingController::GetDiamondLeague() {
    // Tested before anything changes: ReloadCurrentTab empties the tab, and GetRankingData would
    // refuse to fill it again while another request runs.
    if (isLoading) return;
    isDiamondLeague = true;
    goDiamondHeader->SetActive(true);
    tabs.at(2)->node->SetActive(false);
    tabs.at(3)->node->SetActive(false);
    goRewardsButton->SetActive(false);
    ReloadCurrentTab();
}

void RankingController::OnCloseDiamondClick() {
    if (isLoading) return;
    ResetHeaderTabs();
    goRewardsButton->SetActive(true);
    isDiamondLeague = false;
    ReloadCurrentTab();
}

void RankingController::ResetHeaderTabs() {
    goDiamondHeader->SetActive(false);
    tabs.at(2)->node->SetActive(true);
    tabs.at(3)->node->SetActive(true);
}

// Goes straight to OnArenaTabClick, because OnTabClick ignores a click on the tab that is already
// open. On tabs other than the arena and the pageant nothing is reloaded.
void RankingController::ReloadCurrentTab() {
    if (currentRankingType != ArenaRankingKey && currentRankingType != PageantRankingKey) return;
    const std::string key = currentRankingType;
    currentRankingType.clear();
    OnArenaTabClick(key == ArenaRankingKey ? ArenaRankingKey : PageantRankingKey, key == ArenaRankingKey ? 0 : 1);
}

// The last winners

void RankingController::OnViewPreviousWinnersClick() {
    TintHeaderButtons(nullptr);
    for (Node* each :
         {goNoResults.Get(), leaguesDivisionsPanel->node, podiumRewards->node, goTopThree.Get(), goRankingList.Get()})
        each->SetActive(false);
    goLastWinners->SetActive(true);
    // These stay hidden until an answer tells which of them apply, so that a former visit's covers
    // or message do not show meanwhile.
    for (Node* each : {winnersScroller->node, goLastWinnerOwn.Get(), txtNoWinners.Get()}) each->SetActive(false);
    if (currentRankingType == PodiumRankingKey) {
        resizingScroller->DisableToggling();
        btnArrow->node->SetActive(true);
        isArrowUp = true;
        btnArrow->node->SetRotation(0);
        playersRanking.clear();
        rankingRows.ClearAndReloadData();
        goRankingList->SetActive(true);
        resizingScroller->RetractScrollerToBottom();
        // Set before GetPodiumData, which sends it with the request. OnPodiumAnswer reads it again
        // to fill the winners' covers and leave the countdown alone.
        isPreviousPodium = true;
        GetPodiumData();
    }
    isPreviousLeague = true;
    if (currentRankingType == ArenaRankingKey || currentRankingType == PageantRankingKey) GetLastWinners();
    TintHeaderButtons(btnLastWinners);
}

void RankingController::GetLastWinners() {
    if (isLoading) return;
    // The route is the one GetRankingData uses, but this handler leaves playersRanking and pages
    // as they are. OnRankingClick can therefore show the running season again without a new
    // request.
    WebCom::instance->Request(this, "contest/league/get/lady/data",
                              {{"leagueType", currentRankingType}, {"isPreviousLeague", "1"}},
                              &RankingController::OnLastWinnersAnswer, {.holding = isLoading});
}

void RankingController::OnLastWinnersAnswer(const Json& answer) {
    // An answer that comes after the player has left the winners' view is dropped.
    if (!goLastWinners->IsActiveInTree() || !IsAccepted(answer)) return;
    if (answer.Has("topLadies")) {
        lastTopWinners.clear();
        ReadRows(answer["topLadies"], lastTopWinners);
    }
    if (answer["ladyRankingStat"].IsObject()) {
        // Kept in a local, because ladyRankingData holds the row of the running season, which
        // OnFindMyLadyClick uses to find her page.
        PlayerRankingData own = PlayerRankingData::ParseLady(answer["ladyRankingStat"], currentRankingType);
        own.UpdateOwnLadyWithProfileData();
        // Has to be active before PopulateLastWinners runs, which looks at it to place the lower
        // edge of the covers.
        goLastWinnerOwn->SetActive(true);
        lastWinnerOwnRow->PopulateEntry(own, this);
    }
    PopulateLastWinners();
}

void RankingController::PopulateLastWinners() {
    winnersScroller->DisableMagazines();
    if (lastTopWinners.empty()) {
        txtNoWinners->SetActive(true);
        return;
    }
    winnersScroller->node->SetActive(true);
    winnersScroller->PopulateViews(lastTopWinners, this);
    // Without her own result of the last season the covers take its room.
    const bool hasOwn = goLastWinnerOwn->IsActiveInTree() || isPreviousPodium;
    // With a winnersBottom of 200 and a coversExtension of 60, the lower edge is at 200 when her
    // own row is shown and at 140 when it is not.
    const float bottom = hasOwn ? winnersBottom : winnersBottom - coversExtension;
    winnersScroller->node->SetOffsetMin({winnersScroller->node->OffsetMin().x, bottom});
}

void RankingController::OnArrowClick() {
    // isArrowUp still holds the state before the click. Up means that the covers are in sight with
    // the list drawn back below them, so this click expands the list and hides the covers, and the
    // next one reverses that.
    if (isArrowUp) {
        btnArrow->node->SetRotation(180);
        resizingScroller->ExpandScroller();
        goLastWinners->SetActive(false);
    } else {
        btnArrow->node->SetRotation(0);
        resizingScroller->RetractScrollerToBottom();
        goLastWinners->SetActive(true);
    }
    isArrowUp = !isArrowUp;
}

} // namespace velmora
