/*
 * Brings a scrolling wheel of hours to rest on one of them. Releasing a drag either picks an hour
 * at once or starts tracking the fling until it is slow enough, after which PickAndGlide chooses a
 * target and OnLateFrame eases the scroll position towards it. The chosen hour waits in `picked`
 * and becomes currentTime when the glide arrives. A new drag cancels both tracking and gliding.
 */
#include "guilds/duels/ChallengeTimePickerScrollAdd.h"

#include <cmath>
#include <utility>

#include "engine/ui/layout/Layout.h"

namespace velmora {

REGISTER_COMPONENT(ChallengeTimePickerScrollAdd);

std::optional<size_t> ChallengeTimePickerScrollAdd::Pick(const std::vector<float>& offsets, float speed) {
    std::optional<size_t> best;
    for (size_t index = 0; index < offsets.size(); ++index) {
        const float offset = offsets[index];
        // With offsets 120, 20 and -80, a speed of -100 drops -80 and picks 20 (index 1), while a
        // speed of 100 leaves only -80 (index 2). At speed 0 nothing is dropped and 20 wins.
        if ((speed < 0 && offset < 0) || (speed > 0 && offset > 0)) continue;
        if (!best || std::abs(offset) < std::abs(offsets[*best])) best = index;
    }
    return best;
}

// The scroll view reports a change while it moves, before its speed for the frame is settled; the speed is read once
// the frame's movement is done.
void ChallengeTimePickerScrollAdd::OnCreate() {
    View().onValueChanged.Connect(this, [this](Vec2) { hasScrolled = true; });
}

std::vector<Ref<ChallengeTimeSelectView>> ChallengeTimePickerScrollAdd::Hours() const {
    std::vector<Ref<ChallengeTimeSelectView>> hours;
    Node* content = View().Content();
    if (!content) return hours;
    for (Node* child : content->Children()) {
        // Inactive children and children that are not hours are left out, so positions in this
        // list can differ from child indexes.
        if (auto* hour = child->Get<ChallengeTimeSelectView>(); hour && child->IsActive()) hours.emplace_back(hour);
    }
    return hours;
}

void ChallengeTimePickerScrollAdd::OnBeginDrag(const Pointer&) {
    isGliding = false;
    isTracking = false;
    if (currentTime) currentTime->Highlight(false);
}

void ChallengeTimePickerScrollAdd::OnEndDrag(const Pointer&) {
    const float speed = View().Velocity().y;
    // A slow release passes 0 and not the real speed, which lets the nearest hour win in either
    // direction.
    if (std::abs(speed) < velocityBounds) return PickAndGlide(0);
    isTracking = true;
}

void ChallengeTimePickerScrollAdd::CheckVelocity() {
    if (!isTracking) return;
    const float speed = View().Velocity().y;
    if (std::abs(speed) >= velocityBounds) return;
    isTracking = false;
    PickAndGlide(speed);
}

void ChallengeTimePickerScrollAdd::PickAndGlide(float speed) {
    ScrollView& view = View();
    Node* content = view.Content();
    if (!content) return;
    // The layout is settled first because the sizes and hour positions read below depend on it.
    Layout::Settle(*content);
    const float range = content->Size().y - view.node->Size().y;
    const std::vector<Ref<ChallengeTimeSelectView>> hours = Hours();
    // The view's own places are measured from its pivot; the picker's centre is the middle of its rectangle.
    const float centre = view.node->LocalRect().Center().y;
    std::vector<float> offsets;
    for (const Ref<ChallengeTimeSelectView>& hour : hours)
        offsets.push_back(content->ToParent().Apply(hour->node->LocalPosition()).y - centre);
    const std::optional<size_t> index = Pick(offsets, speed);
    // No hour lies ahead of the motion: the wheel rests where it stops.
    if (!index || range <= 0) return;
    picked = hours[*index];
    view.StopMovement();
    // Turns a distance into normalised scroll, where 1 is the top: with content 900 high in a view
    // of 300 the range is 600, so an hour 60 above the centre adds 0.1.
    SetTargetRectPositionToLerpTo(offsets[*index] / range + view.VerticalNormalizedPosition());
}

void ChallengeTimePickerScrollAdd::SetTargetRectPositionToLerpTo(float value) {
    // Clamping keeps the target reachable, so an hour near either end may come to rest off the
    // centre.
    target = Clamp01(value);
    isGliding = true;
}

void ChallengeTimePickerScrollAdd::OnLateFrame() {
    if (!isGliding) {
        if (std::exchange(hasScrolled, false) || isTracking) CheckVelocity();
        return;
    }
    ScrollView& view = View();
    const float position = view.VerticalNormalizedPosition();
    const float left = target - position;
    if (std::abs(left) <= lerpMinOffset) {
        // The last small step is set exactly, and the state is updated before onPicked, so a
        // listener reads the new hour and may start another glide.
        view.SetVerticalNormalizedPosition(target);
        isGliding = false;
        currentTime = picked;
        if (currentTime) currentTime->Highlight(true);
        onPicked();
        return;
    }
    // Covers a share of the remaining distance: at 60 frames a second and a lerpSpeed of 12 that
    // is 0.2 a frame. The cap of 1 stops a long frame from overshooting.
    view.SetVerticalNormalizedPosition(position + left * std::min(Time::Delta() * lerpSpeed, 1.0f));
}

// Picks the first hour directly, without a glide and without raising onPicked.
void ChallengeTimePickerScrollAdd::SetDefaultTime() {
    View().SetVerticalNormalizedPosition(1);
    const std::vector<Ref<ChallengeTimeSelectView>> hours = Hours();
    if (hours.empty()) return;
    if (currentTime) currentTime->Highlight(false);
    currentTime = picked = hours.front();
    currentTime->Highlight(true);
}

std::string ChallengeTimePickerScrollAdd::GetSelectedTime() const {
    return currentTime ? currentTime->value : std::string();
}

} // namespace velmora
