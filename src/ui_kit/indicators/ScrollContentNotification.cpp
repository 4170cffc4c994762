#include "ui_kit/indicators/ScrollContentNotification.h"

namespace velmora {
namespace {

/// Less is the layout's rounding, not the player's scroll; along one axis too.
constexpr float kLeastScroll = 1e-5f;

} // namespace

REGISTER_COMPONENT(ScrollContentNotification);

void ScrollContentNotification::ResetArrow() {
    currentTime = 0;
    fromStartToEnd = true;
    contentPosition.reset();
    fadingFrom.reset();
}

void ScrollContentNotification::OnDisable() {
    if (!destroyOnFinish) currentTime = std::max(currentTime, destroyDuration);
}

void ScrollContentNotification::OnFrame() {
    currentTime += Time::SmoothDelta();
    if (fadingFrom) return FadeAway();
    Pulse();
    if (!HasScrolled()) return;
    fadingFrom = {Arrow().node->Scale(), Arrow().GetColor()};
    currentTime = 0;
}

void ScrollContentNotification::Blend(const Look& from, const Look& to, float share) const {
    if (pulseSize) Arrow().node->SetScale(Lerp(from.size, to.size, share));
    if (pulseColor) Arrow().SetColor(Lerp(from.color, to.color, share));
}

void ScrollContentNotification::Pulse() {
    if (currentTime >= effectDuration) {
        currentTime = 0;
        fromStartToEnd = !fromStartToEnd;
    }
    const float share = Clamp01(currentTime / effectDuration);
    Blend({startSize, startColor}, {endSize, endColor}, fromStartToEnd ? share : 1 - share);
}

bool ScrollContentNotification::HasScrolled() {
    if (!scrollContent) scrollContent = node->Parent()->GetInChildren<ScrollView>(Search::All);
    const Vec2 position = scrollContent->NormalizedPosition();
    if (!contentPosition) contentPosition = position;
    const Vec2 moved = position - *contentPosition;
    return (wantOnlyXPosition ? std::abs(moved.x) : moved.Length()) >= kLeastScroll;
}

void ScrollContentNotification::FadeAway() {
    Blend(*fadingFrom, {{}, endColor.WithAlpha(0)}, Clamp01(currentTime / destroyDuration));
    if (IsAnimationFinished()) destroyOnFinish ? node->Destroy() : SetActive(false);
}

} // namespace velmora
