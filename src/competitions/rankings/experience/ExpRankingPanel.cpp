/*
 * Shows a paged list of ladies ranked by experience, one tier at a time. Open sends a request
 * without a tier; OnTierAnswer fills the tier buttons, her own row and the first page, and from
 * then on rows shown at either end of the list ask for neighbouring pages. isLoading lets one
 * request run at a time, and waitForPageLoad holds back the previous page while the list is
 * refilled. ladyIdToJumpTo carries the row to return to across a page request.
 */
#include "competitions/rankings/experience/ExpRankingPanel.h"

#include <algorithm>

#include "competitions/rankings/RankingController.h"
#include "competitions/rankings/list/RowJump.h"
#include "competitions/rankings/records/LeagueData.h"
#include "core/net/WebCom.h"
#include "core/state/AnswerReads.h"
#include "core/state/PlayerData.h"

namespace velmora {

REGISTER_COMPONENT(ExpRankingPanel);

namespace {

constexpr const char* kRoute = "ranking/players/get/data";

// Orders the smaller rank number first: ranks 3, 1, 2 become 1, 2, 3.
bool ByRank(const PlayerRankingData& a, const PlayerRankingData& b) {
    return a.ladyRankingPosition < b.ladyRankingPosition;
}

} // namespace

void ExpRankingPanel::OnCreate() {
    playersRanking.Initiate<LeagueRankingEntryCellView>(
        rankingScroller,
        [this](LeagueRankingEntryCellView& view, PlayerRankingData& row) { view.PopulateEntry(row, mainController); });
    playersRanking.onRecordShown.Connect(this, &ExpRankingPanel::OnRecordShown);
    scrollerInitiated = true;
    btnFindMyLady->onClick.Connect(this, &ExpRankingPanel::OnFindMyLadyClick);
}

void ExpRankingPanel::Open(RankingController* controller) {
    mainController = controller;
    node->SetActive(true);
    txtTierName->SetText("");
    txtTierLevelRange->SetText("");
    GetTierInitialExpRanking({});
}

void ExpRankingPanel::Close() {
    // A panel that was never opened has no list yet.
    if (scrollerInitiated) ClearScroller();
    if (lastSelectedTier) lastSelectedTier->Deselect();
    lastSelectedTier = nullptr;
    node->SetActive(false);
}

// An empty id leaves tierId out of the request, and the tier to mark is then taken from activeTier
// in the answer.
void ExpRankingPanel::GetTierInitialExpRanking(const std::string& tierId) {
    if (isLoading) return;
    PostFields fields;
    if (!tierId.empty()) fields.Add("tierId", tierId);
    isLoading = true;
    goExpRankingScroller->SetActive(false);
    goDivisionParent->SetActive(false);
    goLoading->SetActive(true);
    WebCom::instance->Request(this, kRoute, std::move(fields), &ExpRankingPanel::OnTierAnswer,
                              {.onEnd = {this, [this] { isLoading = false; }}});
}

void ExpRankingPanel::OnTierAnswer(const Json& answer) {
    // Cleared ahead of the visibility check, so an answer dropped because the panel was closed
    // still leaves the flag down for the next Open.
    isLoading = false;
    if (!node->IsActiveInTree()) return;
    goLoading->SetActive(false);
    goExpRankingScroller->SetActive(true);
    goDivisionParent->SetActive(true);
    // An answer without tiersData keeps the tiers parsed earlier.
    if (answer.Has("tiersData")) rankingTiers = RankingTier::ParseAll(answer["tiersData"]);
    if (answer["ladyTierData"].IsObject()) ReadIfPresent(answer["ladyTierData"], "id", ladyTierId);
    if (answer.Has("ladyRankingStats")) {
        ladyRankingData = {};
        // If the stats are present but no object, such as null, the record stays at its defaults
        // and the row is still completed from her profile and id below.
        if (answer["ladyRankingStats"].IsObject())
            ladyRankingData = PlayerRankingData::ParseExperience(answer["ladyRankingStats"]);
        ladyRankingData.UpdateOwnLadyWithProfileData();
        // Kept as text because JumpToLady compares it with the ladyId of the rows.
        ladyRankingData.ladyId = std::to_string(PlayerData.lady_id);
        ladyRankingData.type = "player";
        myLadyRankingView->PopulateEntry(ladyRankingData, mainController);
        myLadyRankingView->SetAsMyLady();
    }
    auto rows = PlayerRankingData::ParseList(answer["ranking"], PlayerRankingData::ParseExperience);
    // This appends, so the list has to be empty here: Close and OnTierClicked clear it before
    // another tier is requested.
    std::ranges::move(rows, std::back_inserter(playersRanking.data));
    pages.Renew(answer.TryGetInt("totalPagesCount"), answer.TryGetInt("participantsPerPage"));
    // Read before the updates below, which compare against it. UpdateTiers must also precede
    // UpdateHeader, since it sets lastSelectedTier, from which the header finds its tier.
    ReadIfPresent(answer, "activeTier", selectedTierId);
    UpdateTiers();
    UpdateHeader();
    UpdateMyLadyView();
    pages.MarkLoaded(1);
    PopulateRankingScroller();
}

void ExpRankingPanel::UpdateTiers() {
    for (size_t i = 0; i < tierItems.size(); ++i) {
        LeaguesPanelLeagueItem* item = tierItems[i];
        // The buttons are a fixed set: with 5 buttons and 3 tiers, those at 3 and 4 are hidden.
        // Tiers beyond the last button get none.
        item->node->SetActive(i < rankingTiers.size());
        if (i >= rankingTiers.size()) continue;
        const RankingTier& tier = rankingTiers[i];
        // The id goes back to text in UpdateHeader and OnTierClicked, so it must be a plain
        // decimal number: "7" survives the round trip, while "07" would return as "7" and match no
        // tier.
        item->LeagueId = std::atoi(tier.id.c_str());
        item->onClickAction = {this, &ExpRankingPanel::OnTierClicked};
        item->SetCrown(RankingController::CrownOf(tier.tierType));
        if (tier.id == selectedTierId) {
            item->MarkAsSelected();
            lastSelectedTier = item;
            if (tiers) tiers->Reveal(*item->node);
        }
        if (tier.id == ladyTierId) item->MarkAsMyLeague();
    }
}

void ExpRankingPanel::UpdateHeader() {
    const RankingTier* tier = lastSelectedTier ? TierOf(std::to_string(lastSelectedTier->LeagueId)) : nullptr;
    if (!tier) return;
    txtTierName->SetText(tier->name);
    txtTierName->SetColor(LeagueColor(tier->tierType));
    const std::string range = LevelRangeText(tier->tierType, tier->minLevel, tier->maxLevel, false);
    if (!range.empty()) txtTierLevelRange->SetText(range);
}

void ExpRankingPanel::UpdateMyLadyView() {
    // The test for empty matters because two ids not yet known would compare as equal.
    const bool isOwnTier = !selectedTierId.empty() && selectedTierId == ladyTierId;
    goMyLady->SetActive(isOwnTier);
    Node* list = rankingScroller->node;
    // With the default sizes the top offset is -136 under her row and -8 without it.
    list->SetOffsetMax({list->OffsetMax().x, isOwnTier ? -myLadyRowHeight : -listTop});
}

void ExpRankingPanel::PopulateRankingScroller() {
    // A refill can show row 0, which OnRecordShown answers by asking for the previous page; the
    // flag holds that back.
    waitForPageLoad = true;
    playersRanking.ReloadData();
    waitForPageLoad = false;
}

void ExpRankingPanel::OnRecordShown(int index) {
    if (index == 0) GetRankingPreviousPage();
    // With 20 rows, index 19 asks for the next page. A single row is first and last at once and
    // tries both directions. The signed size makes this -1 for an empty list, which no row
    // matches.
    if (index == std::ssize(playersRanking.data) - 1) GetRankingNextPage();
}

void ExpRankingPanel::GetRankingPreviousPage() {
    if (waitForPageLoad || playersRanking.data.empty()) return;
    const std::optional<int> page = pages.PreviousPage();
    if (!page) return;
    // Rows of the earlier page will be sorted in above this one, so its id is kept to bring the
    // list back to it.
    ladyIdToJumpTo = playersRanking.data.front().ladyId;
    GetRankingPage(*page);
}

void ExpRankingPanel::GetRankingNextPage() {
    if (const std::optional<int> page = pages.NextPage()) GetRankingPage(*page);
}

void ExpRankingPanel::GetRankingPage(int page) {
    if (isLoading) return;
    isLoading = true;
    playersRanking.SetLoading(true);
    WebCom::instance->Request(this, kRoute, {{"tierId", selectedTierId}, {"page", page}},
                              [this, page](const Json& answer) { OnPageAnswer(page, answer); },
                              {.onEnd = {this, [this] { isLoading = false; }}});
}

void ExpRankingPanel::OnPageAnswer(int page, const Json& answer) {
    isLoading = false;
    if (!node->IsActiveInTree()) return;
    playersRanking.SetLoading(false);
    pages.MarkLoaded(page);
    auto rows = PlayerRankingData::ParseList(answer["ranking"], PlayerRankingData::ParseExperience);
    std::ranges::move(rows, std::back_inserter(playersRanking.data));
    // Pages may arrive in any order and are appended: with ranks 21 to 40 held, an answer with 1
    // to 20 lands at the end and is moved to the front here. Equal ranks keep their order.
    std::ranges::stable_sort(playersRanking.data, ByRank);
    // The refill shows the first row again: no page is asked for until the list has come to the row it keeps.
    waitForPageLoad = true;
    playersRanking.ReloadData();
    // Takes the id and empties the member in one step, so the next page answer does not jump to
    // the same row again.
    const std::string target = std::exchange(ladyIdToJumpTo, {});
    // A jump that finds its row starts EndPageLoad through its callback. Without a target or a
    // matching row it is started here, as otherwise the flag would stay up and block earlier
    // pages.
    if (target.empty() || !JumpToLady(target, 0.02f)) StartRoutine(EndPageLoad());
}

Routine ExpRankingPanel::EndPageLoad() {
    co_await NextFrame();
    co_await EndOfFrame();
    waitForPageLoad = false;
}

void ExpRankingPanel::OnTierClicked(LeaguesPanelLeagueItem* item) {
    if (item == lastSelectedTier.Get()) return;
    // A tier asked for while a page is out would be dropped, and the page would fill the new tier with the old
    // tier's rows: the tap is refused, and the tier shown stays marked.
    if (isLoading) return item->Deselect();
    if (lastSelectedTier) lastSelectedTier->Deselect();
    lastSelectedTier = item;
    ClearScroller();
    UpdateHeader();
    // Hidden until the answer names the tier, when UpdateMyLadyView decides again.
    goMyLady->SetActive(false);
    GetTierInitialExpRanking(std::to_string(item->LeagueId));
}

void ExpRankingPanel::OnFindMyLadyClick() {
    if (isLoading) return;
    const std::optional<int> page = pages.PageOfRank(ladyRankingData.ladyRankingPosition);
    if (!page) return;
    // If her page is already in the list, it just scrolls there. Otherwise the list is emptied and
    // restarted at her page, and OnPageAnswer jumps to her once the rows are in.
    if (pages.IsLoaded(*page)) {
        JumpToLady(ladyRankingData.ladyId, 0.7f);
        return;
    }
    ClearScroller();
    pages.Renew(pages.totalPages, pages.perPage);
    pages.currentPage = *page;
    ladyIdToJumpTo = ladyRankingData.ladyId;
    GetRankingPage(*page);
}

bool ExpRankingPanel::JumpToLady(const std::string& id, float seconds) {
    return JumpToRow(playersRanking, id, &PlayerRankingData::ladyId, seconds,
                     {this, [this] { StartRoutine(EndPageLoad()); }});
}

void ExpRankingPanel::ClearScroller() {
    playersRanking.ClearAndReloadData();
}

// Returns null for an unknown id. The pointer leads into rankingTiers and must not be kept past
// the next answer that replaces the tiers.
const RankingTier* ExpRankingPanel::TierOf(const std::string& id) const {
    const auto found = std::ranges::find(rankingTiers, id, &RankingTier::id);
    return found == rankingTiers.end() ? nullptr : &*found;
}

} // namespace velmora
