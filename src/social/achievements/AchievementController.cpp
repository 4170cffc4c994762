/*
 * Shows achievements by category and handles the claims of their rewards. Enabling the window
 * clears the loaded flag and asks for the list; the first good answer fills the book, picks a tab
 * and builds its views. Claims go out one at a time, and an accepted one moves the book and the
 * view on to the next stage, then asks for the list once more. That later answer updates the views
 * in place and leaves the tab alone.
 */
#include "social/achievements/AchievementController.h"

#include "core/net/Answers.h"
#include "core/net/WebCom.h"
#include "core/state/StaticData.h"
#include "core/views/ViewUtilities.h"
#include "shell/GUIManager.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

REGISTER_COMPONENT(AchievementController);

void AchievementController::OnCreate() {
    for (AchievementsTab* tab : achievementTabs) tab->onClick.Connect(this, [this, tab] { SelectTab(tab); });
    achievementTemplate->node->SetActive(false);
}

void AchievementController::OnEnable() {
    GetAchievements();
}

void AchievementController::GetAchievements() {
    loadingCircle->SetActive(true);
    // While this is false, the next list is treated as a first one. A claim calls RequestList
    // directly and leaves the flag set, so its list does not choose a tab anew.
    areAchievementsLoaded = false;
    RequestList();
}

void AchievementController::RequestList() {
    WebCom::instance->Request(this, "achievements/get/list", {{"lady_id", StaticData.selectedProfileLadyId}},
                              &AchievementController::OnListAnswer);
}

void AchievementController::OnListAnswer(const Json& answer) {
    if (!answer.IsObject() || answer.Members().empty()) return;
    if (answer.TryGetString("status") == "0") {
        if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer["message"].Text());
        return;
    }
    if (!areAchievementsLoaded) {
        const std::string openOn = book.ReadAll(answer, openSpecificAchievementID);
        // Must come before SelectTab, which does nothing while the circle is shown.
        loadingCircle->SetActive(false);
        UpdateTabDots();
        // A stage to open on wins over the tab selected before. With neither, or when no tab has
        // that category, the first tab is taken.
        if (!openOn.empty()) selectedTab = TabOf(openOn);
        if (!selectedTab && !achievementTabs.empty()) selectedTab = achievementTabs.front();
        SelectTab(selectedTab);
        areAchievementsLoaded = true;
        return;
    }
    UpdateCurrentCategory = book.ReadAgain(answer, selectedCategoryKey, openSpecificAchievementID);
    RefreshShownViews();
    UpdateTabDots();
}

// The dots are worked out from the book, so this has to follow each change to it.
void AchievementController::UpdateTabDots() {
    goMainNotification->SetActive(book.HasWaitingStage("main"));
    goItemsNotification->SetActive(book.HasWaitingStage("items"));
    goLimitedNotification->SetActive(book.HasWaitingStage("limited"));
    goSocialNotification->SetActive(book.HasWaitingStage("social"));
}

AchievementsTab* AchievementController::TabOf(const std::string& category) const {
    for (AchievementsTab* tab : achievementTabs)
        if (tab->type == category) return tab;
    return nullptr;
}

void AchievementController::SelectTab(AchievementsTab* tab) {
    if (!tab || loadingCircle->IsActive()) return;
    if (selectedTab) selectedTab->SelectTab(false);
    selectedTab = tab;
    achievementsScroll->SetVerticalNormalizedPosition(1);
    ShowCategory(tab->type);
    tab->SelectTab(true);
    selection->MoveTabSelection(tab->node);
}

void AchievementController::ShowCategory(const std::string& category) {
    if (category == selectedCategoryKey) return;
    selectedCategoryKey = category;
    for (Node* child : rectAchievementsContainer->Children())
        if (child != achievementTemplate->node) child->Destroy();
    const AchievementsBook::Category* entries = book.Find(category);
    if (!entries) return;
    for (const auto& [questId, data] : *entries) {
        AchievementView* view = Utilities::AddChild(rectAchievementsContainer.Get(), achievementTemplate);
        view->node->SetActive(true);
        view->BindData(data, this);
        // The template stays in the container among the views, hence the + 1: place 0 goes to
        // index 1.
        view->node->SetSiblingIndex(data.siblingIndex + 1);
    }
}

void AchievementController::RefreshShownViews() {
    // The flag is used up here, so one list answer refreshes the views at most once.
    if (!std::exchange(UpdateCurrentCategory, false)) return;
    const AchievementsBook::Category* entries = book.Find(selectedCategoryKey);
    if (!entries) return;
    for (Node* child : rectAchievementsContainer->Children()) {
        auto* view = child->Get<AchievementView>();
        if (!view || child == achievementTemplate->node) continue;
        // Views are matched by quest id, which OnClaimAnswer has already moved to the next stage.
        // A view whose id is not in the list keeps what it shows.
        const AchievementData* fresh = entries->Find(view->Data().currentQuestId);
        if (!fresh) continue;
        view->Data().progressPercentage = fresh->progressPercentage;
        view->Data().currentStageStatus = fresh->currentStageStatus;
        // A stage that was the last keeps its finished look, not a claim button that leads nowhere.
        view->Data().areAllStagesClaimed = fresh->areAllStagesClaimed;
        view->SetClaimButtonEnabled(true);
        view->ApplyAchievement();
        view->node->SetSiblingIndex(fresh->siblingIndex + 1);
    }
}

void AchievementController::GetAchievementReward(AchievementView* view) {
    if (isWaitingRequest || !view) return;
    // Blocks further claims until this one ends. The answer clears the flag, and so does onEnd,
    // which covers a request that ends without an answer.
    isWaitingRequest = true;
    // The badges are asked about again after a claim even when the window has gone meanwhile.
    WebCom::instance->Request(
        Forever(), "achievements/get/reward", {{"id", view->Data().currentQuestId}},
        [self = Ref<AchievementController>(this), view = Ref<AchievementView>(view)](const Json& answer) {
            if (IsAccepted(answer)) GUIManager::instance->GetNotificationsFlags();
            if (self) self->OnClaimAnswer(view, answer);
        },
        {.onEnd = {this, [this] { isWaitingRequest = false; }}, .refreshesBalances = true});
}

void AchievementController::OnClaimAnswer(Ref<AchievementView> view, const Json& answer) {
    isWaitingRequest = false;
    if (!answer.IsObject() || answer.Members().empty()) return;
    if (!IsAccepted(answer)) {
        if (answer.Has("message")) GUIManager::instance->ShowErrorPopup(answer["message"].Text());
        return;
    }
    if (!view) return;
    AchievementData& data = view->Data();
    data.currentStageStatus = AchievementData::Claimed;
    FlyReward(answer["reward"], view->btnClaimReward->node->WorldPosition());
    const AchievementData next = AchievementData::Parse(answer["achievement"]);
    // Taken before TakeOverStage replaces it with the next stage's id; the book needs the old one
    // to know which entry was claimed.
    const std::string claimedId = data.currentQuestId;
    book.OnClaimed(data.categoryName, claimedId, next);
    UpdateTabDots();
    data.TakeOverStage(next);
    view->SetClaimButtonEnabled(true);
    view->ApplyAchievement();
    RequestList();
}

void AchievementController::FlyReward(const Json& reward, Vec2 start) {
    // Only the first kind found in this order is animated: for a reward of 50 dollars and 2
    // credits, just the 50 dollars fly.
    for (const char* type : {"dollars", "emeralds", "fashion_points", "credits"}) {
        if (!reward.Has(type)) continue;
        RewardAnimations::Instance->IncreaseResourceAnimation(ParseResource(type), start, reward[type].AsInt());
        return;
    }
}

} // namespace velmora
