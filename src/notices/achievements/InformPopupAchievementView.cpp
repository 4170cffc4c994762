/*
 * Runs one banner from its slide-in to its end: PopulateData fills it and starts the countdown,
 * drags move it sideways, and either the countdown or a swipe leads to onGone. The drag, swipe and
 * click handlers share dragDifference, the horizontal travel since the press.
 */
#include "notices/achievements/InformPopupAchievementView.h"

#include <cmath>

#include "core/text/Translation.h"
#include "engine/time/Time.h"

namespace velmora {

namespace {

constexpr float kSlideSeconds = 0.3f;

} // namespace

REGISTER_COMPONENT(InformPopupAchievementView);

void InformPopupAchievementView::OnCreate() {
    // A drag of exactly the swipe distance is neither a swipe nor leaves room for a tap.
    button->onClick.Connect(this, [this] {
        if (std::abs(dragDifference) < swipeDistance) onClick(stageID);
    });
}

void InformPopupAchievementView::PopulateData(const AchievementNotificationData& achievementData, float height) {
    stageID = achievementData.stageID;
    Translation::SetTextByTag(txtName, achievementData.descriptionShortTag);
    imgThumb->Load(achievementData.thumbUrl);

    // Both ends get the same y, so the banner moves only sideways, at its own height in the stack.
    slideIn->From.y = slideIn->To.y = height;
    slideIn->Replay();
    fade->Replay();
    progressFill->Replay();
    countdown = StartRoutine(FadeOutAfter(shownSeconds));
}

Routine InformPopupAchievementView::FadeOutAfter(double seconds) {
    co_await Seconds(seconds);
    fade->PlayReverse();
    // The owner destroys the banner on onGone, so the signal waits until the fade has played out.
    co_await Seconds(fade->Duration);
    onGone();
}

void InformPopupAchievementView::OnDrag(const Pointer& pointer) {
    if (isSlidingOut) return;
    const Node& stack = *node->Parent();
    dragDifference = stack.ScreenToLocal(pointer.position).x - stack.ScreenToLocal(pointer.pressPosition).x;
    slideIn->SnapTo(true);
    SetX(dragDifference);
}

void InformPopupAchievementView::OnEndDrag(const Pointer&) {
    // A drag too short to be a swipe stops at the first test, so it leaves isSlidingOut unset and
    // the countdown running.
    if (!IsSwiped() || std::exchange(isSlidingOut, true)) return;
    // A countdown left running would raise onGone a second time.
    countdown.Stop();
    StartRoutine(SlideOut());
}

Routine InformPopupAchievementView::SlideOut() {
    const float endPositionX = std::copysign(node->Parent()->Width(), dragDifference);
    fade->PlayReverse();
    for (float elapsed = 0; elapsed < kSlideSeconds; elapsed += Time::Delta()) {
        // Each frame starts from the current position, not the first one, so the banner speeds up:
        // at half the time a single frame covers half of what is left.
        SetX(std::lerp(ShownX(), endPositionX, elapsed / kSlideSeconds));
        co_await NextFrame();
    }
    onGone();
}

bool InformPopupAchievementView::IsSwiped() const {
    return std::abs(dragDifference) > swipeDistance;
}

// It follows the finger on the screen, also where a right-to-left language shows its shift the other way.
void InformPopupAchievementView::SetX(float x) {
    node->SetAnchoredPosition({node->IsMirrored() ? -x : x, node->AnchoredPosition().y});
}

float InformPopupAchievementView::ShownX() const {
    return node->IsMirrored() ? -node->AnchoredPosition().x : node->AnchoredPosition().x;
}

} // namespace velmora
