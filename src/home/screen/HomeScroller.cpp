/*
 * Moves the room between the lady's page at 0 and the companions' page, by drag, by button or by
 * itself. Each change of position fades the info panel and the side entries. OnFrame compares the
 * drag state with that of the frame before, and a released drag hands over to a glide. Glides run
 * as routines that give way to a new drag.
 */
#include "home/screen/HomeScroller.h"

#include "core/analytics/AnalyticsManager.h"
#include "engine/animation/Motion.h"
#include "engine/time/Time.h"
#include "engine/ui/controls/Button.h"
#include "engine/ui/graphics/Group.h"
#include "engine/ui/scroll/ScrollView.h"
#include "home/screen/ScrollFade.h"
#include "home/screen/SideEntries.h"
#include "shell/GUIManager.h"
#include "shell/loading/LoadingSparkleController.h"

namespace velmora {
namespace {

// Serves two ends: a glide this near its target stops, and a room left this near a page is not
// moved by Land.
constexpr float kCloseEnough = 0.01f;
constexpr float kTapSmoothTime = 0.15f;
constexpr float kFirstVisitPause = 0.7f;
constexpr float kFirstVisitSmoothTime = 0.5f;
/// The share of the way between the pages that a drag must go to turn to the other page.
constexpr float kShareToTurn = 0.2f;

} // namespace

REGISTER_COMPONENT(HomeScroller);

const Node* HomeScroller::CompanionsButton() const {
    return btnCompanions->node;
}

void HomeScroller::OnCreate() {
    Scroller->onValueChanged.Connect(this, &HomeScroller::OnScrollChange);
    btnCompanions->onClick.Connect(this, &HomeScroller::OnCompanionsClick);
}

void HomeScroller::OnScrollChange(Vec2 position) {
    GUIManager::instance->SetPerformance(Performance::High, 1);
    const ScrollFade fade(position.x);
    fade.Apply(*canvasInfoPanel);
    sideEntries->Fade(fade);
}

void HomeScroller::OnFrame() {
    const bool isDragging = Scroller->IsDragging();
    // The first frame of a drag notes where it began; Land compares with it to tell the direction.
    if (isDragging && !wasDragging) dragStart = Scroller->HorizontalNormalizedPosition();
    if (wasDragging && !isDragging) Land();
    wasDragging = isDragging;
}

// Left between the pages, the room would show her entries half faded and cut by the screen's edges.
void HomeScroller::Land() {
    if (!Scroller->IsEnabled() || glide.IsRunning()) return;
    const float at = Scroller->HorizontalNormalizedPosition();
    // At either page, or beyond the companions' page, there is nothing to finish.
    if (at <= kCloseEnough || at >= companionsPosition - kCloseEnough) return;
    // With the companions at 1, a drag from 0 turns at 0.2, so letting go at 0.25 glides on to 1.
    // A drag back from 1 turns at 0.8, so letting go at 0.75 glides to 0.
    const float turnsAt = companionsPosition * (at > dragStart ? kShareToTurn : 1 - kShareToTurn);
    glide = StartRoutine(GlideTo(at > turnsAt ? companionsPosition : 0, kTapSmoothTime));
}

void HomeScroller::ToggleScroller(bool isEnabled) {
    Scroller->SetEnabled(isEnabled);
    // A glide sets the position directly and would go on moving a room whose scrolling is off.
    if (!isEnabled) glide.Stop();
}

void HomeScroller::ShowScrollArrow() {
    ScrollArrow->SetActive(true);
}

void HomeScroller::OnCompanionsClick() {
    if (!Scroller->IsEnabled() || glide.IsRunning()) return;
    glide = StartRoutine(GlideTo(companionsPosition, kTapSmoothTime));
}

void HomeScroller::ReturnToLady() {
    // A caller that had switched the scrolling off must switch it on before this call, or the room
    // stays where it is.
    if (!Scroller->IsEnabled()) return;
    // Unlike a tap on the button, this replaces a running glide, so that two do not pull at the
    // position in turn.
    glide.Stop();
    glide = StartRoutine(GlideTo(0, kTapSmoothTime));
}

void HomeScroller::PlayFirstVisitAnimation() {
    firstVisit = StartRoutine(FirstVisit());
}

Routine HomeScroller::FirstVisit() {
    GUIManager::instance->SetPerformance(Performance::High);
    AnalyticsManager::LogTutorialEvent("Home_FirstVisit");
    Scroller->SetHorizontalNormalizedPosition(1);
    ladySparkle->isMuted = true;

    co_await Seconds(kFirstVisitPause);
    co_await GlideTo(0, kFirstVisitSmoothTime);

    // Reached even when a drag cuts the glide short, since GlideTo then simply returns.
    ladySparkle->isMuted = false;
    GUIManager::instance->SetPerformance(Performance::Optimized);
}

Routine HomeScroller::GlideTo(float target, float smoothTime) {
    // Ends what movement is left from an earlier swing, which would work against the glide.
    Scroller->StopMovement();
    float position = Scroller->HorizontalNormalizedPosition();
    // SmoothDamp keeps its speed here from one frame to the next, so it must live outside the
    // loop.
    float velocity = 0;
    while (std::abs(target - position) > kCloseEnough && !Scroller->IsDragging()) {
        position = SmoothDamp(position, target, velocity, smoothTime, Time::Delta());
        Scroller->SetHorizontalNormalizedPosition(position);
        co_await NextFrame();
    }
    // Close enough to stop is still a few units off, which would leave the room's edge in sight.
    if (!Scroller->IsDragging()) Scroller->SetHorizontalNormalizedPosition(target);
}

} // namespace velmora
