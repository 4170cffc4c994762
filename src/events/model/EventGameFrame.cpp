/*
 * Carries an event scene from its entry to play and answers Back while it runs. Adopt settles the
 * event and must come before Start, which reads eventId, shows the loading screen and sets off the
 * art and the first request. Arriving images and counted answers meet in Advance, which steps the
 * screen until their shared count runs out. A failed vital answer ends in
 * LeaveAfterFailedFirstAnswer instead. OnBack works apart from the loading and goes from dialogs
 * to panels to the zone.
 */
#include "events/model/EventGameFrame.h"

#include <cmath>

#include "core/net/Answers.h"
#include "core/state/ServerTime.h"
#include "core/state/StaticData.h"
#include "engine/scene/Scenes.h"
#include "events/model/EventScene.h"
#include "shell/GUIManager.h"
#include "shell/loading/SceneLoadingScreen.h"
#include "ui_kit/animators/Betweens.h"
#include "ui_kit/panels/PopupController.h"
#include "ui_kit/rewards/RewardsDrawer.h"

namespace velmora {
namespace {

long long WholeSecondsSinceStart() {
    return static_cast<long long>(std::floor(SecondsSinceStart()));
}

} // namespace

std::optional<std::string> EventGameFrame::Adopt(std::string_view type, Countdown countdown) {
    std::optional<std::string> adopted = EventScene::Adopt(type);
    // An empty eventId marks that nothing was adopted; Start then only takes Back and shows the
    // scene.
    eventId = adopted.value_or("");
    endOfEvent.reset();
    // Kept as a moment, not a remainder: with 50 seconds left at 100.7 the end is 150, and at
    // 120.2 TimeLeftUntilEndOfEvent gives 30.
    if (adopted && countdown == Countdown::Kept)
        endOfEvent = WholeSecondsSinceStart() + StaticData.timeLeftOfLastOpenedEvent;
    return adopted;
}

void EventGameFrame::Start(const Entry& startEntry, Action request) {
    lifetime.Renew();
    TakeBack();
    entry = startEntry;
    firstRequest = std::move(request);
    GUIManager& shell = *GUIManager::instance;
    if (eventId.empty()) return shell.TransitionToThisScene();

    if (entry.cover == Cover::Fades || entry.cover == Cover::Lifts) shell.TransitionToThisScene();
    if (entry.cover == Cover::Lifts) shell.splashScreen->ResetToBeginning();
    const int art = entry.art ? entry.art->GetNumOfImagesToLoad() : 0;
    awaitsFirstAnswer = true;
    answersLeft = std::max(0, entry.countedAnswers);
    // Counted before the request or the art can report back; 3 images and 1 answer make 4 steps,
    // and the fourth Advance lets go of the screen.
    progressLeft = art + answersLeft;
    if (answersLeft > 0) {
        eventLoadingScreen = shell.ShowSceneLoadingScreen();
        eventLoadingScreen->Show(progressLeft);
    }
    if (!entry.requestAfterArt) firstRequest();
    if (entry.art) {
        entry.art->Load(eventId, {lifetime, [this] { OnArtArrived(); }}, {lifetime, [this] { OnOneArrived(); }});
    } else {
        // Without art there is nothing to wait for, so a request held back for the art goes out
        // here at once.
        OnArtArrived();
    }
    if (entry.performance) shell.SetPerformance(*entry.performance);
}

void EventGameFrame::OnArtArrived() {
    if (entry.cover == Cover::FadesAfterArt) GUIManager::instance->TransitionToThisScene();
    entry.onArtArrived();
    if (entry.requestAfterArt) firstRequest();
}

void EventGameFrame::OnOneArrived() {
    Advance();
}

void EventGameFrame::CountAnswer() {
    awaitsFirstAnswer = false;
    // Answers beyond the counted ones do not move the loading screen, which may still wait for
    // art.
    if (answersLeft == 0) return;
    --answersLeft;
    Advance();
}

void EventGameFrame::Advance() {
    if (!eventLoadingScreen) return;
    // The screen removes itself at its total; later answers leave it alone.
    const Ref<SceneLoadingScreen> screen =
        --progressLeft > 0 ? eventLoadingScreen : std::exchange(eventLoadingScreen, {});
    screen->IncreaseProgressByOne();
}

void EventGameFrame::LeaveAfterFailedFirstAnswer(const Json& answer) {
    awaitsFirstAnswer = false;
    // Taken out of the member, so art that arrives later finds no screen to advance.
    if (const Ref<SceneLoadingScreen> screen = std::exchange(eventLoadingScreen, {})) screen->node->Destroy();
    // A scene that lifts its cover itself would keep it over the error.
    if (entry.cover == Cover::Kept || entry.cover == Cover::FadesAfterArt)
        GUIManager::instance->TransitionToThisScene();
    EventScene::ShowInactive(answer.IsObject() ? answer.TryGetString("message") : std::string());
}

bool EventGameFrame::TakeVitalAnswer(const Json& answer) {
    // Once the first answer is in, only a refusal makes the player leave.
    if (!awaitsFirstAnswer && !IsRefusal(answer)) return true;
    if (!answer.IsObject() || IsRefusal(answer)) {
        LeaveAfterFailedFirstAnswer(answer);
        return false;
    }
    CountAnswer();
    return true;
}

bool EventGameFrame::IsLoading() const {
    return static_cast<bool>(eventLoadingScreen);
}

int EventGameFrame::TimeLeftUntilEndOfEvent() const {
    if (!endOfEvent) return 0;
    return static_cast<int>(std::max(0LL, *endOfEvent - WholeSecondsSinceStart()));
}

void EventGameFrame::LeaveInsideOnBack(std::function<bool()> isInside, Action leave) {
    isInsideOnBack = std::move(isInside);
    leaveOnBack = std::move(leave);
    TakeBack();
}

void EventGameFrame::ClosesOnBack(std::vector<Ref<PanelController>> panels) {
    scenePanels = std::move(panels);
    TakeBack();
}

void EventGameFrame::TakeBack() {
    GUIManager::instance->onBackInScene = {backLifetime, [this](bool* isTaken) { OnBack(isTaken); }};
}

// A dialog of the game, such as a reward that she has won, lies over all of it: Back answers it as its close or its Ok
// would, and the question whether she leaves never comes over it. Then the drawer, which lies over the zone, goes
// first, as the shell would send it.
void EventGameFrame::OnBack(bool* isTaken) {
    if (PopupController* dialog = PopupController::TopShownWithin(*Scenes::Current().Root())) {
        *isTaken = true;
        return dialog->CloseForBack();
    }
    for (const Ref<PanelController>& panel : scenePanels) {
        if (!panel || !panel->node->IsActiveInTree() || !panel->isPanelOpened || panel->isHidingInProgress) continue;
        *isTaken = true;
        if (panel->btnClose && panel->btnClose->node->IsActiveInTree()) {
            // A close button that accepts no input just now still uses up Back, so the press does
            // not go on to the zone's leave action.
            if (panel->btnClose->AcceptsInput()) panel->btnClose->onClick();
            return;
        }
        return panel->Close();
    }
    // isTaken stays untouched here, which leaves Back to the caller.
    if (!isInsideOnBack || !isInsideOnBack()) return;
    *isTaken = true;
    if (!RewardsDrawer::CloseOpenOnBack()) leaveOnBack();
}

} // namespace velmora
