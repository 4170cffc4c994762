/*
 * Runs the history panel: it slides between a closed and an open height, feeds its rows to a
 * recycling list, and sends the claims and reviews that the rows ask for. Drags, taps, Show and
 * Hide settle isOpen, and a slide then carries the panel to the matching end. Rows are shared
 * records, so a change made to one here is seen by the cell that holds it. The unclaimed totals
 * live in panelMain; each change to them here is followed by UpdateCollectAllStatus and
 * UpdateNotifications.
 */
#include "competitions/pageant/BeautyPageantScrollerPanel.h"

#include <algorithm>
#include <cmath>

#include "competitions/pageant/BeautyPageant.h"
#include "competitions/pageant/BeautyPageantJudge.h"
#include "core/net/WebCom.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

bool Refused(const Json& answer) {
    // Both signs are needed: a status of "0" without a message is not taken as a refusal.
    return answer.Has("message") && answer.TryGetString("status") == "0";
}

} // namespace

REGISTER_COMPONENT(BeautyPageantScrollerPanel);

void BeautyPageantScrollerPanel::OnCreate() {
    recycledList->SetDelegate(this, this);
    goCollectAllButton->onClick.Connect(this, &BeautyPageantScrollerPanel::OnPressCollectAll);
    btnClose->onClick.Connect(this, &BeautyPageantScrollerPanel::OnPressBack);
}

// Where it slides

void BeautyPageantScrollerPanel::OnRectResized() {
    if (isLimitPending) return;
    isLimitPending = true;
    // On the screen, which stays active while the panel is closed and hidden.
    panelMain->StartRoutine(CalculateLimits());
}

Routine BeautyPageantScrollerPanel::CalculateLimits() {
    // The flag drops only after the wait, so several resizes in one frame share this one routine.
    co_await EndOfFrame();
    isLimitPending = false;
    if (!ReadLimits()) co_return;
    // A new size closes the history: its limits have moved under it, and a slide under way aimed at the old ones.
    isOpen = false;
    slide.Stop();
    SetHeight(dragYMin);
    if (!isDragActive) SetActive(false);
}

bool BeautyPageantScrollerPanel::ReadLimits() {
    if (!rectVisibleArea) return false;
    const std::array<Vec2, 4> corners = rectVisibleArea->WorldCorners();
    // The lowest and highest corners are taken, whatever order they come in, which also keeps
    // dragYMin at or below dragYMax as std::clamp needs.
    dragYMin = std::min({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    dragYMax = std::max({corners[0].y, corners[1].y, corners[2].y, corners[3].y});
    return true;
}

void BeautyPageantScrollerPanel::SetHeight(float height) {
    node->SetWorldPosition({node->WorldPosition().x, height});
}

float BeautyPageantScrollerPanel::PointerHeight(const Pointer& pointer) const {
    const Node* parent = node->Parent();
    // Goes through the parent's space to turn a screen point into a world height, the unit of the
    // node's own position and of the limits.
    return parent->LocalToWorld(parent->ScreenToLocal(pointer.position)).y;
}

void BeautyPageantScrollerPanel::OnBeginDrag(const Pointer& pointer) {
    // Keeps the grip where the finger took hold: a panel at 300 taken at 320 gives an offset of
    // -20, so a finger at 400 puts the panel at 380, if the limits allow it.
    dragYOffset = node->WorldPosition().y - PointerHeight(pointer);
    SetPosition(pointer);
    isDragActive = true;
}

void BeautyPageantScrollerPanel::SetPosition(const Pointer& pointer) {
    SetHeight(std::clamp(PointerHeight(pointer) + dragYOffset, dragYMin, dragYMax));
    // A finger that moves up opens it, one that moves down closes it, and one that only moves sideways leaves it.
    if (pointer.delta.y > 0)
        isOpen = true;
    else if (pointer.delta.y < 0)
        isOpen = false;
}

void BeautyPageantScrollerPanel::OnDrag(const Pointer& pointer) {
    SetPosition(pointer);
}

void BeautyPageantScrollerPanel::OnEndDrag(const Pointer& pointer) {
    SetPosition(pointer);
    // Finishes the way to the end that the last vertical movement chose; isDragActive stays set
    // until that slide arrives.
    Slide();
}

void BeautyPageantScrollerPanel::OnPointerUp(const Pointer& pointer) {
    // A plain tap opens the history. A release that ends a drag is left to OnEndDrag, which may be
    // closing it.
    if (!isDragActive && !pointer.isDragging) Show();
}

void BeautyPageantScrollerPanel::Show() {
    // The first opening comes before any change of size, and slides up from the closed place.
    if (dragYMax <= dragYMin && ReadLimits()) SetHeight(dragYMin);
    SetActive(true);
    isOpen = true;
    Slide();
}

void BeautyPageantScrollerPanel::Show(Action hide) {
    onHide = std::move(hide);
    Show();
}

void BeautyPageantScrollerPanel::Hide() {
    isOpen = false;
    Slide();
}

void BeautyPageantScrollerPanel::Slide() {
    // Two slides at once would both set the height, each toward its own end.
    slide.Stop();
    slide = panelMain->StartRoutine(MoveToPositionRoutine(kSlideSeconds));
}

Routine BeautyPageantScrollerPanel::MoveToPositionRoutine(float duration) {
    const float start = node->WorldPosition().y;
    // The target is fixed here; a later change of isOpen sends the panel to the other end only
    // with a new Slide.
    const float target = isOpen ? dragYMax : dragYMin;
    const float way = dragYMax - dragYMin;
    // The time shrinks with the distance left, so the speed is the same from anywhere: with 0.15 s
    // for the full way, a panel halfway needs 0.075 s. Equal limits give 0, which skips the loop
    // and its division.
    const float seconds = way > 0 ? duration * std::abs(start - target) / way : 0;
    for (float elapsed = 0; elapsed < seconds; elapsed += Time::Delta()) {
        SetHeight(start + (target - start) * std::clamp(elapsed / seconds, 0.0f, 1.0f));
        co_await EndOfFrame();
        co_await NextFrame();
    }
    // The loop ends short of the target, since elapsed is still below seconds on its last pass.
    SetHeight(target);
    isDragActive = false;
    if (isOpen) co_return;
    SetActive(false);
    // The action is kept after the call, so it runs at the end of each slide that closes the
    // panel.
    if (onHide) onHide();
}

// Rows

int BeautyPageantScrollerPanel::GetNumberOfCells(RecyclingScroller&) {
    return static_cast<int>(scrollerData.size());
}

float BeautyPageantScrollerPanel::GetCellViewSize(RecyclingScroller&, int) {
    return cellViewTemplate->Height();
}

CellView* BeautyPageantScrollerPanel::GetCellView(RecyclingScroller& scroller, int dataIndex, int) {
    auto* cell = scroller.GetCellView(cellViewTemplate);
    cell->Set(scrollerData.at(dataIndex), this);
    cell->SetActive(true);
    const bool isLast = dataIndex == static_cast<int>(scrollerData.size()) - 1;
    // Showing the last loaded row asks for the next page: with 20 rows that is index 19. While
    // areLogsLoading is set, showing that row again asks for nothing.
    if (isLast && panelMain->hasMoreDuelLogs && !panelMain->areLogsLoading) panelMain->GetBeautyPageantLogs();
    return cell;
}

void BeautyPageantScrollerPanel::SetData(const std::vector<BeautyPageantDataPtr>& list) {
    // Pages are counted from the newest duel, so that a duel that came first since the last page pushes that page's
    // last row onto the next one: it is listed once.
    for (const BeautyPageantDataPtr& record : list) {
        // Rows added earlier in this loop count too, so a duel given twice in one page is also
        // listed once. A row without a duelId cannot be compared and is always added.
        if (record->duelId.empty() || !RowOfDuel(record->duelId)) scrollerData.push_back(record);
    }
    if (IsActive())
        ReloadFromCurrentPosition();
    else
        recycledList->ReloadData();
    panelMain->UpdateNotifications();
}

void BeautyPageantScrollerPanel::SetData(BeautyPageantDataPtr record) {
    scrollerData.insert(scrollerData.begin(), std::move(record));
    if (IsActive())
        ReloadFromCurrentPosition();
    else
        recycledList->ReloadData();
    panelMain->UpdateNotifications();
}

void BeautyPageantScrollerPanel::ClearData() {
    scrollerData.clear();
    recycledList->ReloadData();
}

void BeautyPageantScrollerPanel::ReloadFromCurrentPosition() {
    recycledList->ReloadInPlace();
}

void BeautyPageantScrollerPanel::UpdateData(BeautyPageantDataPtr record) {
    auto found = std::ranges::find_if(scrollerData, [&](const auto& row) { return row->duelId == record->duelId; });
    if (found == scrollerData.end()) return;
    // Counts the win once, as the duel goes from active to finished, so this must come before the
    // stored row is replaced. With 500 unclaimed, a win of 200 makes 700; the same result sent
    // again finds a finished row and adds nothing.
    if ((*found)->isDuelActive && !record->isDuelActive && record->IsWin) {
        ++panelMain->unclaimedRewardsCount;
        panelMain->unclaimedRewardsAmount += record->rewardAmount;
        panelMain->unclaimedKeysRewardsAmount += record->keysRewardAmount;
        UpdateCollectAllStatus();
        panelMain->UpdateNotifications();
    }
    *found = record;
    const int index = static_cast<int>(found - scrollerData.begin());
    // Null when the row has no cell at the moment; GetCellView fills one from the replaced record
    // when the row comes into view.
    if (CellView* cell = recycledList->GetCellViewAtDataIndex(index))
        dynamic_cast<BeautyPageantScrollerCellView&>(*cell).Set(record, this);
}

void BeautyPageantScrollerPanel::UpdateCollectAllStatus() {
    const bool shows = panelMain->unclaimedRewardsAmount > 0;
    goCollectAllButton->SetActive(shows);
    if (!shows) return;
    txtRewardAmount->SetText(std::to_string(panelMain->unclaimedRewardsAmount));
    txtKeysRewardAmount->SetText(std::to_string(panelMain->unclaimedKeysRewardsAmount));
    if (!StaticData.isPageantBlackFridayPromoActive) return;
    BeautyPageantScrollerCellView::SetBlackFridayText(*txtRewardAmount);
    BeautyPageantScrollerCellView::SetBlackFridayText(*txtKeysRewardAmount);
}

// What a row does

void BeautyPageantScrollerPanel::OnPressCellView(BeautyPageantScrollerCellView& cell) {
    const BeautyPageantData& row = *cell.CurrentData();
    const std::string mine = std::to_string(PlayerData.lady_id);
    // Her own profile is the fallback, for a duel with no opponent yet or no other lady on record.
    std::string ladyId = mine;
    if (!row.IsWaitingForOpponent()) {
        // Picks the other lady, whichever side she is on. If mine is 7, then 7 on the left and 12
        // on the right opens 12, and so does a history row with 12 on the left alone.
        const bool leftIsMine = !row.ladyDataLeft || row.ladyDataLeft->ladyId == mine;
        if (!leftIsMine)
            ladyId = row.ladyDataLeft->ladyId;
        else if (row.ladyDataRight)
            ladyId = row.ladyDataRight->ladyId;
    }
    GUIManager::instance->OpenProfileByLadyId(ladyId);
}

void BeautyPageantScrollerPanel::OnPressCellViewWaiting(BeautyPageantScrollerCellView& cell) {
    const BeautyPageantDataPtr& row = cell.CurrentData();
    // Handed to the judge panel as the way back; Show without an argument leaves the stored onHide
    // as it was.
    Action back{this, [this] { Show(); }};
    if (row->IsWaitingForOpponent())
        panelJudge->ShowWaitingOpponent(row, back);
    else
        panelJudge->ShowWaitingJudge(row, back);
    Hide();
}

void BeautyPageantScrollerPanel::OnPressCellViewCollect(BeautyPageantScrollerCellView& cell) {
    // One flag covers single claims and the claim of all rewards, so neither starts while the
    // other is under way.
    if (isClaimingReward) return;
    isClaimingReward = true;
    // The answer finds its row by the duel, since a new duel may have come first meanwhile.
    const std::string duelId = cell.CurrentData()->duelId;
    PostFields fields{{"duel_id", duelId}};
    if (panelMain->IsTutorialActive) fields.Add("complete_claim_action", "true");
    WebCom::instance->Request(this, "beautypageant/claim/reward", fields,
                              [this, duelId](const Json& answer) { OnClaimRewardRequestDone(answer, duelId); },
                              {.onEnd = {this, [this] { isClaimingReward = false; }}});
}

BeautyPageantDataPtr BeautyPageantScrollerPanel::RowOfDuel(const std::string& duelId) const {
    auto found = std::ranges::find_if(scrollerData, [&](const auto& row) { return row->duelId == duelId; });
    return found == scrollerData.end() ? nullptr : *found;
}

void BeautyPageantScrollerPanel::OnClaimRewardRequestDone(const Json& answer, const std::string& duelId) {
    isClaimingReward = false;
    if (!answer.IsObject()) return;
    if (Refused(answer)) return GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
    const BeautyPageantDataPtr row = RowOfDuel(duelId);
    if (!row) return;
    // The cell shares this record, so when the row is filled again it shows View instead of
    // Collect.
    row->isRewardAvailable = false;
    ShowClaimedOnCell(*row);
    panelMain->unclaimedRewardsCount -= 1;
    panelMain->unclaimedRewardsAmount -= row->rewardAmount;
    panelMain->unclaimedKeysRewardsAmount -= row->keysRewardAmount;
    UpdateCollectAllStatus();
    panelMain->UpdateNotifications();
}

void BeautyPageantScrollerPanel::ShowClaimedOnCell(const BeautyPageantData& row) {
    // Rows without a cell need nothing here: Set reads the changed flag when they come into view.
    for (CellView* view : recycledList->ActiveCellViews()) {
        auto& cell = dynamic_cast<BeautyPageantScrollerCellView&>(*view);
        if (!cell.CurrentData() || cell.CurrentData()->duelId != row.duelId) continue;
        const Vec2 from = cell.goButtonCollect->node->WorldPosition();
        RewardAnimations::Instance->IncreaseDollarsAnimation(from, row.rewardAmount, LerpType::MirrorSlerp);
        GUIManager::instance->ShowFSProgressChest(from, row.keysRewardAmount);
        GUIManager::instance->UpdatePlayerResources();
        cell.goButtonCollect->SetActive(false);
        cell.goButtonView->SetActive(true);
    }
}

void BeautyPageantScrollerPanel::OnPressCollectAll() {
    if (isClaimingReward) return;
    isClaimingReward = true;
    WebCom::instance->Request(this, "beautypageant/claim/all/rewards", {},
                              &BeautyPageantScrollerPanel::OnClaimAllRewardsRequestDone,
                              {.onEnd = {this, [this] { isClaimingReward = false; }}});
}

void BeautyPageantScrollerPanel::OnClaimAllRewardsRequestDone(const Json& answer) {
    isClaimingReward = false;
    if (!answer.IsObject()) return;
    if (answer.TryGetString("status") != "1") {
        if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
        return;
    }
    // The animations need the totals and the button's place, so they come before the totals are
    // zeroed and UpdateCollectAllStatus hides the button.
    const Vec2 from = goCollectAllButton->node->WorldPosition();
    RewardAnimations::Instance->IncreaseDollarsAnimation(from, panelMain->unclaimedRewardsAmount, LerpType::Lerp);
    GUIManager::instance->ShowFSProgressChest(from, panelMain->unclaimedKeysRewardsAmount);
    GUIManager::instance->UpdatePlayerResources();
    // Marked before the reload, which fills the cells anew from these flags.
    for (const BeautyPageantDataPtr& row : scrollerData) row->isRewardAvailable = false;
    ReloadFromCurrentPosition();
    panelMain->unclaimedRewardsCount = 0;
    panelMain->unclaimedRewardsAmount = 0;
    panelMain->unclaimedKeysRewardsAmount = 0;
    UpdateCollectAllStatus();
    panelMain->UpdateNotifications();
}

void BeautyPageantScrollerPanel::OnPressCellViewPreview(BeautyPageantScrollerCellView& cell) {
    if (isReviewingDuel) return;
    isReviewingDuel = true;
    PostFields fields{{"duel_id", cell.CurrentData()->duelId}};
    if (panelMain->IsTutorialActive) fields.Add("complete_review_action", "true");
    GUIManager::instance->ShowLoadingIndicator(1);
    WebCom::instance->Request(this, "beautypageant/review/duel", fields,
                              &BeautyPageantScrollerPanel::OnReviewDuelRequestDone,
                              {.onEnd = {this, [this] {
                                             // The indicator is cleared here rather than in the
                                             // answer's handler, which has several early returns.
                                             isReviewingDuel = false;
                                             GUIManager::instance->LoadingIndicatorClear();
                                         }}});
}

void BeautyPageantScrollerPanel::OnReviewDuelRequestDone(const Json& answer) {
    isReviewingDuel = false;
    if (!answer.IsObject()) return;
    if (Refused(answer)) GUIManager::instance->ShowErrorPopup(answer.TryGetString("message"));
    // Without a duel there is nothing to preview, and the history stays open.
    if (!answer.Has("duel")) return;
    panelJudge->ShowPreview(BeautyPageantData::ParseReview(answer), {this, [this] { Show(); }});
    Hide();
}

} // namespace velmora
