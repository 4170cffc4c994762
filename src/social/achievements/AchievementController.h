#pragma once

#include "engine/ui/scroll/ScrollView.h"
#include "social/achievements/AchievementView.h"
#include "social/achievements/AchievementsBook.h"
#include "social/achievements/AchievementsTab.h"
#include "ui_kit/panels/PanelController.h"
#include "ui_kit/tabs/CutoutTabSelection.h"

namespace velmora {

/// The achievements window: her achievements in four categories, a tab each with a dot while a reward of it waits,
/// and the claims that pay those rewards and move each achievement on to its next stage.
class AchievementController : public PanelController {
public:
    /// The stage that the window should open on, as a notice announced it; kept for the whole run.
    static inline std::string openSpecificAchievementID;

    void SelectTab(AchievementsTab* tab);
    void GetAchievementReward(AchievementView* view);
    bool AreAchievementsLoaded() const { return areAchievementsLoaded; }

private:
    void OnCreate() override;
    void OnEnable() override;
    void GetAchievements();
    /// Asks for the list again after a claim; its answer refreshes the views shown, on the tab she is on.
    void RequestList();
    void OnListAnswer(const Json& answer);
    void OnClaimAnswer(Ref<AchievementView> view, const Json& answer);
    void ShowCategory(const std::string& category);
    void RefreshShownViews();
    void UpdateTabDots();
    void FlyReward(const Json& reward, Vec2 start);
    AchievementsTab* TabOf(const std::string& category) const;

    PIECES(AchievementsTab, achievementTabs);
    PIECE(CutoutTabSelection, selection);
    PIECE(Node, loadingCircle);
    PIECE(ScrollView, achievementsScroll);
    PIECE(Node, rectAchievementsContainer);
    PIECE(AchievementView, achievementTemplate);
    PIECE(Node, goMainNotification);
    PIECE(Node, goItemsNotification);
    PIECE(Node, goLimitedNotification);
    PIECE(Node, goSocialNotification);

    AchievementsBook book;
    std::string selectedCategoryKey;
    Ref<AchievementsTab> selectedTab;
    bool isWaitingRequest = false;
    bool UpdateCurrentCategory = false;
    bool areAchievementsLoaded = false;
};

} // namespace velmora
