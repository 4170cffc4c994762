#include "tutorial/features/BoyfriendTutorial.h"

#include "base/Log.h"
#include "core/ports/TutorialPort.h"
#include "core/state/PlayerData.h"
#include "core/state/StaticData.h"
#include "core/text/Translation.h"
#include "engine/animation/Curve.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/scroll/ScrollView.h"
#include "home/boyfriend/BoyfriendController.h"
#include "home/boyfriend/actions/BoyfriendActionView.h"
#include "home/boyfriend/actions/BoyfriendActions.h"
#include "home/club/Club.h"
#include "home/club/ClubBoyfriendInfoPanel.h"
#include "home/club/ClubVisitorView.h"
#include "home/screen/HomeFigures.h"
#include "home/screen/HomeScroller.h"
#include "home/screen/ProfileController.h"
#include "notices/rewards/Rewards.h"
#include "shell/GUIManager.h"
#include "shell/hud/FooterBar.h"
#include "shell/hud/HeaderBar.h"
#include "tutorial/ScriptReadings.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialScripts.h"
#include "ui_kit/guide/TutorialTooltip.h"

namespace velmora {
namespace {

/// The pick bubble's place, from the bottom of a reference screen: just above the footer.
constexpr float kPickBoyTooltipY = 330;

const bool added =
    TutorialScripts::Add(
        TutorialMainStep::GetBoyfriend,
        {"Boyfriend_Get_200086",
         [](Tutorial& t) {
             return t.Script(&Tutorial::boyfriendTutorial)
                 .StepGetBoyfriend({&t, [&t] { t.StartNextFeatureStep(TutorialMainStep::BoyfriendKissAndCall); }});
         }}) &&
    TutorialScripts::Add(TutorialMainStep::BoyfriendKissAndCall,
                         {"Boyfriend_Actions_200087", [](Tutorial& t) {
                              return t.Script(&Tutorial::boyfriendTutorial).StepKissAndCallBoyfriend({});
                          }});

bool IsScene(std::string_view scene) {
    return GUIManager::instance->currentScene == scene;
}

Node* HomeButton() {
    return GUIManager::instance->Footer->rectHomeButton;
}

/// The club's scene lies under the bars as well, which stay shut while she picks a boy: leaving would strand the guide.
Insets BetweenTheBars(const Node& scene) {
    const Rect bounds = scene.CanvasBounds();
    const float headerBottom = GUIManager::instance->Header->node->CanvasBounds().min.y;
    const float footerTop = GUIManager::instance->Footer->node->CanvasBounds().max.y;
    return {std::min(0.0f, headerBottom - bounds.max.y), 0, std::min(0.0f, bounds.min.y - footerTop), 0};
}

void WaitForTap(Tutorial& tutorial) {
    tutorial.StartRoutine(tutorial.WaitForUserInput({&tutorial, &Tutorial::HideTooltips}));
}

} // namespace

REGISTER_COMPONENT(BoyfriendTutorial);

bool BoyfriendTutorial::Refuses() {
    if (!isStepActive) return false;
    Log::Error("Tutorial trying to start a BoyfriendTutorial step while one is still active.");
    return true;
}

Routine BoyfriendTutorial::StepGetBoyfriend(Action onFinish) {
    if (Refuses()) co_return;
    isStepActive = true;
    if (!PlayerData.hasBoyfriend) co_await SelectClubBoy();
    isStepActive = false;
    // She left the club without a boy, by the header over a boy's panel: the kiss and the call would look for him for
    // ever. The club guides her again on her next visit.
    if (!PlayerData.hasBoyfriend) {
        Overlay().DestroyTutorial();
        co_return;
    }
    onFinish();
}

Routine BoyfriendTutorial::StepKissAndCallBoyfriend(Action onFinish) {
    if (Refuses()) co_return;
    isStepActive = true;
    co_await SendToHomeIfNeeded();
    co_await MakeHomeActions();
    co_await CloseBoyfriend();
    isStepActive = false;
    onFinish();
}

Routine BoyfriendTutorial::StartTutorial() {
    if (!PlayerData.hasBoyfriend) co_await StepGetBoyfriend({});
    co_await StepKissAndCallBoyfriend({});
    Log::Info("Tutorial finish");
    if (Tutorial::instance) Overlay().BlockingDisable();
}

Vec2 BoyfriendTutorial::GetTopPosition(float offset) {
    return {0, Tutorial::kTooltipReferenceHeight - offset};
}

Routine BoyfriendTutorial::ScrollToTargetX(Ref<ScrollView> scrollRect, Ref<Node> target, float duration) {
    Node* content = scrollRect->Content();
    const float xStart = content->LocalPosition().x;
    const float xTarget = xStart - target->LocalTo(*scrollRect->node, {}).x;
    const Curve curve(Easing::Smooth);
    for (float current = Time::Delta(); current <= duration && scrollRect && target; current += Time::Delta()) {
        const Vec2 now = content->LocalPosition();
        content->SetLocalPosition({xStart + (xTarget - xStart) * Clamp01(curve.Evaluate(current / duration)), now.y});
        co_await NextFrame();
    }
}

Routine BoyfriendTutorial::SelectClubBoy() {
    Tutorial& tutorial = Overlay();
    Ref<Club> club;
    co_await Until([&club] { return (club = FindAnywhere<Club>()) != nullptr; });

    for (const Ref<ClubVisitorView>& boy : club->boyViews) tutorial.Shine(boy->image->node);
    tutorial.BlockEverything();
    // Low, on the dance floor: at the top it would hide the faces of the gentlemen that it speaks of. It comes with the
    // club, over the glide past them to her, which would otherwise hold the club dim and silent for its seconds.
    tutorial.ShowBigTooltip(Translate("tutorial_boyfriend_get_pickboy"), {0, kPickBoyTooltipY});
    co_await ScrollToTargetX(club->scrollRectScene, club->ladyView->node, 3);
    if (!club) co_return;

    tutorial.BlockAroundTarget(club->scrollRectScene->node, BetweenTheBars(*club->scrollRectScene->node));
    WaitForTap(tutorial);
    co_await Until([club] { return !club || IsShown(club->panelBoyInfo->node); });
    if (!club) co_return;

    for (const Ref<ClubVisitorView>& boy : club->boyViews) Tutorial::Unshine(boy->image->node);
    tutorial.Shine(club->panelBoyInfo->btnAction->node);
    co_await PointAtFlirtButton(club);
    if (!club) co_return;

    Tutorial::Unshine(club->panelBoyInfo->btnAction->node);
    PointAtVisitButton(*club);
    StaticData.isTransitionToBoyfriend = true;
    WaitForTap(tutorial);

    tutorial.isWaitingForSceneLoading = true;
    Ports::tutorialHooks.onLoadingOnSceneFinished.action = {&tutorial, &Tutorial::OnLoadingOnSceneFinished};
    co_await Until([] { return IsScene("Home"); });
    tutorial.HideHand();
    TutorialData.isBoyfriendGetDone = true;
}

// A hand comes with its words. A tap beside his panel zooms out, and she may pick another boy: the hand and the words
// go with the panel, and the words that ask her to pick come back. Once he is hers, the club plays their meeting.
Routine BoyfriendTutorial::PointAtFlirtButton(Ref<Club> club) {
    Tutorial& tutorial = Overlay();
    enum class Said { Nothing, Flirt, Pick, Meeting };
    Said said = Said::Nothing;
    while (club && !IsShown(club->cgVisitPanel->node)) {
        const Said now = PlayerData.hasBoyfriend                        ? Said::Meeting
                         : IsShown(club->panelBoyInfo->btnAction->node) ? Said::Flirt
                                                                        : Said::Pick;
        // Her tap on the boy may hide the words of the pick after the panel's have shown: they come back.
        if (now != said || (said == Said::Flirt && !tutorial.bigTooltip->IsActive())) {
            said = now;
            tutorial.HideTooltips();
            tutorial.HideHand();
            if (said == Said::Flirt) {
                // The opening is the club's whole scene: the words stand over it, clear of his card and the arrows.
                tutorial.LetTooltipsOverHole();
                for (const char* part : {"goContentPanel", "btnPreviousBoy", "btnNextBoy"})
                    tutorial.KeepTooltipsClearOf(club->panelBoyInfo->node->Find(part));
                tutorial.ShowBigTooltip(Translate("tutorial_boyfriend_get_flirt"), GetTopPosition(260));
                tutorial.ShowHand(club->panelBoyInfo->btnAction->node, HandType::RightHand);
            } else if (said == Said::Pick) {
                tutorial.ShowBigTooltip(Translate("tutorial_boyfriend_get_pickboy"), {0, kPickBoyTooltipY});
            }
        }
        co_await NextFrame();
    }
    tutorial.HideTooltips();
    tutorial.HideHand();
}

void BoyfriendTutorial::PointAtVisitButton(const Club& club) {
    Tutorial& tutorial = Overlay();
    // The club's count stays in sight, above the bubble: of the boyfriends she has completed, so still 0 with her
    // first.
    tutorial.KeepTooltipsClearOf(club.cgBoysCountInfo->node);
    tutorial.ShowBigTooltip(Translate("tutorial_boyfriend_get_visit"), GetTopPosition(260));
    tutorial.ShowHand(club.btnVisit->node, HandType::RightHand);
    tutorial.Shine(club.btnVisit->node);
    tutorial.BlockAroundTarget(club.btnVisit->node);
}

Routine BoyfriendTutorial::SendToHomeIfNeeded() {
    if (IsScene("Home")) co_return;
    Tutorial& tutorial = Overlay();
    tutorial.ShowHand(HomeButton(), HandType::RightHand);
    tutorial.BlockAroundTarget(HomeButton());
    co_await Until([] { return IsScene("Home"); });
    tutorial.HideHand();
}

Routine BoyfriendTutorial::MakeHomeActions() {
    Tutorial& tutorial = Overlay();
    tutorial.BlockEverything();
    co_await Until([] { return IsScene("Home"); });
    co_await Until([&tutorial] { return !tutorial.isWaitingForSceneLoading; });

    Ref<BoyfriendController> boyfriend = FindAnywhere<BoyfriendController>();
    while (!boyfriend) {
        if (ProfileController* home = ProfileController::instance) {
            home->OnBoyfriendClick();
            co_await NextFrame();
            boyfriend = FindAnywhere<BoyfriendController>();
        }
        co_await NextFrame();
        if (!boyfriend) boyfriend = FindAnywhere<BoyfriendController>();
    }

    BoyfriendActionView& kiss = *boyfriend->lowerActionsPanelController->kiss;
    SayOverPanel(*boyfriend, "tutorial_boyfriend_action_kiss_call");
    tutorial.ShowHand(kiss.node, HandType::RightHand);
    tutorial.Shine(kiss.node);
    co_await Until([boyfriend] { return !boyfriend || boyfriend->canvasAlpha->Alpha() == 1; });
    if (!boyfriend) co_return;
    tutorial.BlockAroundTarget(kiss.node);
    co_await Until([boyfriend, &kiss] { return !boyfriend || IsShown(kiss.txtTimer->node); });
    if (!boyfriend) co_return;

    tutorial.HideHand();
    Tutorial::Unshine(kiss.node);
    tutorial.HideTooltips();
    co_await NextFrame();
    if (Ref<Rewards> rewards = FindAnywhere<Rewards>()) {
        tutorial.BlockEverything();
        co_await Until([rewards] { return !rewards || IsShown(rewards->btnOk->node); });
        if (rewards) tutorial.BlockAroundTarget(rewards->node);
        co_await Until([rewards] { return !rewards || !rewards->node->IsActiveInTree(); });
    }
    if (!boyfriend) co_return;

    BoyfriendActionView& call = *boyfriend->lowerActionsPanelController->call;
    SayOverPanel(*boyfriend, "tutorial_boyfriend_action_call");
    tutorial.ShowHand(call.node, HandType::RightHand);
    tutorial.Shine(call.node);
    tutorial.BlockAroundTarget(call.node);
    WaitForTap(tutorial);
    co_await Until([boyfriend, &call] { return !boyfriend || IsShown(call.txtTimer->node); });
    tutorial.HideHand();
    tutorial.HideTooltips();
    if (boyfriend) Tutorial::Unshine(call.node);
}

void BoyfriendTutorial::SayOverPanel(const BoyfriendController& boyfriend, const char* tag, bool isOfActions) {
    Tutorial& tutorial = Overlay();
    tutorial.HideTooltips();
    for (const char* column :
         {"btnRename", "btnHappinessInfo", "boyfriendPanelController", "btnHisWardrobe", "btnHisStore", "btnHisSalon"})
        tutorial.KeepTooltipsClearOf(boyfriend.node->Find(column));
    // The actions that the words speak of; once they are done, the words may lie over them, as nothing else leaves
    // room between his columns and his name.
    if (isOfActions) tutorial.KeepTooltipsClearOf(boyfriend.node->Find("lowerActionsPanelController"));
    tutorial.ShowBigTooltip(Translate(tag), {0, 410});
}

Routine BoyfriendTutorial::CloseBoyfriend() {
    Tutorial& tutorial = Overlay();
    Ref<BoyfriendController> boyfriend = FindAnywhere<BoyfriendController>();
    if (boyfriend) {
        SayOverPanel(*boyfriend, "tutorial_boyfriend_action_home", false);
        tutorial.ShowHand(HomeButton(), HandType::RightHand);
        tutorial.Shine(HomeButton());
        tutorial.BlockAroundTarget(HomeButton());
        co_await Until([boyfriend] { return !boyfriend || !boyfriend->node->IsActive(); });
        tutorial.HideHand();
        tutorial.HideTooltips();
        Tutorial::Unshine(HomeButton());
    }
    // The kiss and the call are done, also when the panel has gone before this part began.
    TutorialData.isBoyfriendActionDone = true;
    tutorial.DestroyTutorial();
}

Routine BoyfriendTutorial::GoToClub() {
    Tutorial& tutorial = Overlay();
    co_await Until([] { return ProfileController::instance != nullptr; });
    Ref<ProfileController> home = ProfileController::instance;
    Node* button = home->figures->btnBoyWardrobe->node;
    tutorial.ShowBigTooltip(Translate("tutorial_boyfriend_get_getcompany"), GetTopPosition(420));
    tutorial.BlockEverything();
    co_await ScrollToTargetX(home->homeScroller->Scroller, button, 1);
    if (!home) co_return;
    home->homeScroller->ToggleScroller(false);
    tutorial.ShowHandWithRipple(button, HandType::RightHand, false, {0, 0.06f});
    tutorial.BlockAroundTarget(button);
    WaitForTap(tutorial);
    co_await Until([] { return IsScene("Clubs"); });
    tutorial.HideHand();
}

} // namespace velmora
