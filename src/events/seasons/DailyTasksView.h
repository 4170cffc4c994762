#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/scroll/ScrollView.h"
#include "events/seasons/FashionSeasonsController.h"
#include "events/seasons/chests/FashionSeasonsChestView.h"
#include "events/seasons/quests/DailyQuestView.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/gestures/CellSnapper.h"
#include "ui_kit/texts/RollingNumberEffect.h"
#include "ui_kit/timers/Timer.h"

namespace velmora {

/// The tab of the day's quests: each gives keys, which also count for the season, and the keys of the day open the
/// day's chests along the bar above them.
class DailyTasksView : public Component {
public:
    void PopulateTasksView();
    void SetDailyKeysAmount(float amount);
    void RestartDailyChestsAnimations();
    void OnClaimTaskReward(DailyQuestView& quest);
    void OnClickDailyChest(FashionSeasonsChestView& chest);
    void OnArenaShortcutClick();
    void OnPageantShortcutClick();
    void OnHelpPopupCellSnap();
    /// What the guide speaks of, and keeps in sight: the tab's heading, the day's keys and chests, the shortcuts and
    /// the first task. The tasks below it may lie under a bubble, as they lie under the footer until scrolled.
    std::vector<Node*> KeysChestsAndTasks() const;

    bool isTasksViewLoaded = false;
    float dailyKeys = 0;
    float maxDailyKeysAmount = 0;

private:
    void OnCreate() override;
    void OnDestroy() override;
    FashionSeasonsController& Panel() const { return *FashionSeasonsController::instance; }
    void OnQuestsData(const Json& answer);
    void PopulateTasks(const Json& quests);
    void PopulateChests(const Json& chests);
    void ShowDailyKeysCap();
    void Claim(const std::string& id, Ref<DailyQuestView> quest, Ref<FashionSeasonsChestView> chest);
    void ClaimDailyDone(const Json& answer, Ref<DailyQuestView> quest, Ref<FashionSeasonsChestView> chest);
    void FlyQuestKeys(DailyQuestView& quest);
    Routine StartChestAnimationsWave();

    PIECE(Node, tasksView);
    PIECE(Timer, dailyTasksTimer);
    PIECE(Node, questTemplate);
    PIECE(ScrollView, scrollRectDailyTasks);
    PIECE(Node, questsContainer);
    PIECE(BetweenSlider, dailyTasksSliderTween);
    PIECES(FashionSeasonsChestView, dailySliderChests);
    PIECES(Label, txtDailySliderGoals);
    PIECE(Node, rectDailySliderKeysTarget);
    PIECE(RollingNumberEffect, rollingCurrentDailyKeysAmount);
    PIECE(Label, txtDailyKeysCaption);
    PIECE(Button, btnArenaShortcut);
    PIECE(Button, btnPageantShortcut);
    PIECE(Label, txtOneWinArenaKeysAmount);
    PIECE(Label, txtOneWinJudgeKeysAmount);
    PIECE(Button, btnHelp);
    PIECE(PopupController, dailyHelpPopup);
    PIECE(BetweenSlider, dtSliderHelpPopup);
    PIECES(FashionSeasonsChestView, dtSliderChestsHelpPopup);
    PIECES(Label, txtDailySliderGoalsHelpPopup);
    PIECE(CellSnapper, dailyHelpSnapper);
    PIECES(Graphic, dailyHelpPageDots);
    PROPERTY(Color, ActivePageIndexColor, Color::FromBytes(163, 120, 167));
    PROPERTY(Color, InactivePageIndexColor, Color::FromBytes(215, 200, 218));

    RoutineHandle coResetDailyChestsAnimations;
    int dtHelpPopupCurrentPage = 0;
};

} // namespace velmora
