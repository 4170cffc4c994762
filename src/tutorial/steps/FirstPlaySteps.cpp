// The first play's own steps: the welcome while she creates her lady, the daily wheel, and the daily tasks that end it.
#include "account/create_lady/CreateLady.h"
#include "core/analytics/AnalyticsManager.h"
#include "core/state/PlayerData.h"
#include "core/text/Translation.h"
#include "engine/text/RichText.h"
#include "engine/ui/graphics/Group.h"
#include "events/daily_wheel/DailyWheelController.h"
#include "events/seasons/DailyTasksView.h"
#include "home/banners/HomeBadges.h"
#include "home/screen/ProfileController.h"
#include "home/screen/SideEntries.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"

namespace velmora {
namespace {

const Color kWelcomeShade{0.137f, 0, 0.137f, 0.69f};

const bool added =
    TutorialScripts::Add(TutorialMainStep::CreateLady, {"", [](Tutorial& t) { return t.CreateLadyStep(); }}) &&
    TutorialScripts::Add(TutorialMainStep::CheckDailyWheel,
                         {"DailyWheel_200088", [](Tutorial& t) { return t.IntroToDailyWheel(); }}) &&
    TutorialScripts::Add(TutorialMainStep::CheckDailyQuests,
                         {"DailyQuests_200089", [](Tutorial& t) { return t.IntroToDailyTasks(); }});

/// Seconds that a script waits for a panel that she opened, before it lets her open it again.
constexpr float kPanelPatience = 5;
/// Seconds that a script waits for a panel's first answer: longer than a request may take.
constexpr float kAnswerPatience = 30;

bool IsAtHome() {
    return GUIManager::instance->currentScene == "Home";
}

/// At home, with no panel over it that she may have opened before the guide came back.
bool IsHomeShown() {
    if (!IsAtHome() || !ProfileController::instance || GUIManager::instance->IsCovered()) return false;
    GUIManager::instance->CloseAllPanelOpenPanels();
    return true;
}

/// A tap that slipped through as the last step ended may have taken her elsewhere: the home button brings her back.
Routine UntilHomeShown(Ref<Tutorial> tutorial) {
    if (!IsAtHome()) {
        Node* home = GUIManager::instance->Footer->rectHomeButton;
        tutorial->BlockAroundTarget(home);
        tutorial->ShowHand(home, HandType::RightHand);
        co_await Until(IsAtHome);
        if (!tutorial) co_return;
        tutorial->HideHand();
        tutorial->BlockEverything();
    }
    co_await Until(IsHomeShown);
}

/// The prize of the spin that she has just made, in words.
std::string WonOnWheel(const DailyWheelController& wheel) {
    switch (wheel.rewardType) {
        case WheelRewardType::Dollars: return Translate("tutorial_wheel_won_dollars", wheel.rewardAmount);
        case WheelRewardType::Energy: return Translate("tutorial_wheel_won_energy", wheel.rewardAmount);
        case WheelRewardType::EnergyAll: return Translate("tutorial_wheel_won_energy_all", wheel.rewardAmount);
        case WheelRewardType::Emeralds: return Translate("tutorial_wheel_won_emeralds", wheel.rewardAmount);
        case WheelRewardType::Diamonds: return Translate("tutorial_wheel_won_diamonds", wheel.rewardAmount);
    }
    return {};
}

} // namespace

Routine Tutorial::CreateLadyStep() {
    BlockEverything();
    ShowDarkBackground(kWelcomeShade);
    ShowBigTooltip(Translate("tutorial_createlady_welcome"), {0, 320}, true,
                   Translate("tutorial_welcome_message_button"), {this, [this] {
                                                                      goDarkBackground->SetActive(false);
                                                                      BlockingDisable();
                                                                      HideTooltips();
                                                                      if (CreateLady* view = FindAnywhere<CreateLady>())
                                                                          view->ShowButtonsTooltips();
                                                                  }});
    co_await Until([] { return TutorialData.isCreateLadyFinalized; });
    ShowBigTooltip(Translate("tutorial_createlady_choosename"), {0, 320});
    co_await Until([] { return TutorialData.isCreateLadyNamePicked; });
    HideAll();
    co_await Until(IsAtHome);
    // The sign-in has given the server's step by now.
    PopulateTutorial();
}

Routine Tutorial::IntroToDailyWheel() {
    BlockEverything();
    Unshine(GUIManager::instance->Footer->rectHomeButton);
    co_await Seconds(0.3);
    co_await UntilHomeShown(Ref(this));
    Ref<DailyWheelController> wheel;
    while (!wheel) {
        // Low on the home, it would lie over the wardrobe's entry and its word.
        KeepTooltipsClearOf(ProfileController::instance->node->Find("btnWardrobe"));
        ShowBigTooltip(Translate("tutorial_wheel_spin_openwheel"), {0, 420});
        Node* wheelEntry = ProfileController::instance->sideEntries->canvasDailyWheel->node;
        wheelEntry->SetActive(true);
        BlockAroundTarget(wheelEntry);
        ShowHand(wheelEntry, HandType::RightHand);
        co_await Until([] { return TutorialData.isDailyWheelOpened; });
        HideAll();
        BlockEverything();
        co_await Seconds(0.3);
        // A wheel that could not load leaves her at home, to try again.
        for (float waited = 0; !wheel && waited < kPanelPatience; waited += Time::Delta()) {
            wheel = FindAnywhere<DailyWheelController>();
            co_await NextFrame();
        }
        TutorialData.isDailyWheelOpened = false;
    }

    // The spin button shows with the wheel's answer, and only if she has a spin left today; if not, she is shown out.
    for (float waited = 0; wheel && !wheel->HasLoaded() && waited < kAnswerPatience; waited += Time::Delta())
        co_await NextFrame();
    while (wheel && wheel->btnSpin->IsActive()) {
        PointAtWheelButton(*wheel, *wheel->btnSpin, Translate("tutorial_wheel_spin_spinwheel"), HandType::RightHand);
        co_await Until([] { return TutorialData.isDailyWheelSpinClicked; });
        HideAll();
        BlockEverything();
        // A spin that failed gives her the wheel's buttons back.
        co_await Until([wheel] { return TutorialData.isDailyWheelSpun || !wheel || wheel->btnClose->IsActive(); });
        if (TutorialData.isDailyWheelSpun || !wheel || !wheel->btnSpin->IsActive()) break;
        TutorialData.isDailyWheelSpinClicked = false;
    }

    if (wheel) {
        // The wheel's middle shows the prize only until the wheel has been read again: the guide names it.
        const std::string won = TutorialData.isDailyWheelSpun ? WonOnWheel(*wheel) + " " : "";
        PointAtWheelButton(*wheel, *wheel->btnClose, won + Translate("tutorial_dailytasks_opentasks_collectkeys"),
                           HandType::LeftHand);
    }
    co_await Until([wheel] { return !wheel; });
    ContinueToNextStep();
    PopulateTutorial();
}

void Tutorial::PointAtWheelButton(DailyWheelController& wheel, Button& button, const std::string& text, HandType hand) {
    HideTooltips();
    KeepTooltipsClearOf(wheel.node->Find("wheelContent"));
    KeepTooltipsClearOf(wheel.sliderContent);
    KeepTooltipsClearOf(wheel.extraSpinsBlock);
    // The row of its spin buttons too: after the spin, the one that is left would show through the bubble as it fades
    // in, its words under the bubble's.
    KeepTooltipsClearOf(wheel.btnSpin->node->Parent());
    ShowBigTooltip(text, {0, 300});
    BlockAroundTarget(button.node);
    ShowHand(button.node, hand);
}

Routine Tutorial::IntroToDailyTasks() {
    BlockEverything();
    co_await Seconds(0.3);
    co_await UntilHomeShown(Ref(this));

    Ref<ProfileController> home = ProfileController::instance;
    SideEntries& entries = *home->sideEntries;
    entries.canvasDailyTasks->SetActive(true);
    entries.canvasFashionSeasons->SetActive(true);
    home->badges->UpdateHomeNotifications(true);
    BlockAroundTarget(entries.canvasDailyTasks->node);
    // As at the wheel, the hand leaves the entry's picture, its countdown and its word in sight.
    Node* entry = entries.canvasDailyTasks->node;
    ShowHand(entry, HandType::RightHand);
    // The hand comes with words: the wheel's last bubble spoke of the wheel alone.
    KeepTooltipsClearOf(entry);
    KeepTooltipsClearOf(ProfileController::instance->node->Find("btnWardrobe"));
    ShowBigTooltip(Translate("tutorial_dailytasks_opentasks"), {0, 420});
    co_await Until([] { return TutorialData.isDailyTasksOpened; });
    HideTooltips();
    // The bubble speaks of the tasks, their keys and the chests, below the panel's title and tabs: it leaves all of
    // those in sight, down to the first task, and stands over the tasks after it.
    Ref<DailyTasksView> tasks;
    for (float waited = 0; !(tasks = FindAnywhere<DailyTasksView>()) && waited < kPanelPatience;
         waited += Time::Delta())
        co_await NextFrame();
    // Its first task, which it keeps in sight, comes with the tasks' answer.
    for (float waited = 0; tasks && !tasks->isTasksViewLoaded && waited < kAnswerPatience; waited += Time::Delta())
        co_await NextFrame();
    if (tasks) {
        for (const Node* part : tasks->KeysChestsAndTasks()) KeepTooltipsClearOf(part);
        if (const FashionSeasonsController* panel = FashionSeasonsController::instance.Get()) {
            KeepTooltipsClearOf(panel->node->Find("txtTitle"));
            KeepTooltipsClearOf(panel->node->Find("tabDaily"));
        }
    }

    ShowDarkBackground(kWelcomeShade);
    ShowBigTooltip(Translate("tutorial_dailytasks_winchests_finish", EscapeMarkup(PlayerData.lady_name)), {0, 400},
                   true, Translate("Global_Ok"), {this, &Tutorial::OnDailyTasksFinished});
    BlockEverything();
    HideHand();
}

// The end of the first play.
void Tutorial::OnDailyTasksFinished() {
    MarkStepAsCompleted();
    if (ProfileController* home = ProfileController::instance) {
        home->CheckLevelRequirements();
        home->badges->UpdateHomeNotifications(true);
    }
    TutorialData.isEnabled = false;
    AnalyticsManager::LogTutorialCompletedEvent();
    DestroyTutorial();
}

} // namespace velmora
