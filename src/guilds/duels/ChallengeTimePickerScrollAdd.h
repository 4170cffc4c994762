#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/Handlers.h"
#include "engine/ui/scroll/ScrollView.h"
#include "guilds/duels/ChallengeViews.h"

namespace velmora {

/// A wheel of offered hours that comes to rest by gliding its scroll position onto the nearest hour. While a fling
/// slows down it looks only ahead of the motion, so that the wheel never turns back against the finger.
class ChallengeTimePickerScrollAdd : public Component, public DragHandler {
public:
    /// To the top, with the first hour picked.
    void SetDefaultTime();
    /// The picked hour as the server sent it; empty while none is picked.
    std::string GetSelectedTime() const;
    /// A vertical normalised position to glide to.
    void SetTargetRectPositionToLerpTo(float value);
    bool IsGliding() const { return isGliding; }

    /// Of the hours' offsets from the picker's centre (upward positive), the one to glide to: the nearest, among
    /// those at or above the centre while the list moves down (a negative speed), at or below it while it moves up,
    /// and any while it stands. The first wins a tie.
    static std::optional<size_t> Pick(const std::vector<float>& offsets, float speed);

    Ref<ChallengeTimeSelectView> currentTime;
    /// A glide has ended on `currentTime`.
    Signal<> onPicked;

    PROPERTY(float, lerpSpeed, 12);
    /// A vertical speed below which the wheel is let glide.
    PROPERTY(float, velocityBounds, 240);
    /// In normalised position.
    PROPERTY(float, lerpMinOffset, 0.002f);

private:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnBeginDrag(const Pointer& pointer) override;
    void OnEndDrag(const Pointer& pointer) override;

    ScrollView& View() const { return *Ref(node->Get<ScrollView>()); }
    std::vector<Ref<ChallengeTimeSelectView>> Hours() const;
    void CheckVelocity();
    /// Picks among the hours as `Pick` does, and glides to it.
    void PickAndGlide(float speed);

    bool isTracking = false;
    bool hasScrolled = false;
    bool isGliding = false;
    float target = 0;
    Ref<ChallengeTimeSelectView> picked;
};

} // namespace velmora
