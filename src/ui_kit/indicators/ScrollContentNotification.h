#pragma once

#include <optional>

#include "engine/ui/graphics/Graphic.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

/// A pulsing arrow that hints at more content, and fades away once the player scrolls: "Kit/Lists/ScrollHint".
/// A tap on it scrolls the content on by a page, towards the side where it stands.
class ScrollContentNotification : public Component {
public:
    void ResetArrow();
    bool IsAnimationFinished() const { return currentTime >= destroyDuration; }
    void ScrollOn();

private:
    struct Look {
        Vec2 size;
        Color color;
    };

    void OnCreate() override;
    void OnDisable() override;
    void OnFrame() override;

    Graphic& Arrow() const { return imgArrow ? *imgArrow : *Ref(node->graphic); }
    void Blend(const Look& from, const Look& to, float share) const;
    void Pulse();
    ScrollView& Content();
    bool HasScrolled();
    Routine GlideTo(int axis, float target);
    void FadeAway();

    /// Else its own node's.
    OPTIONAL_PIECE(Graphic, imgArrow);
    /// Else the first beside it.
    OPTIONAL_PIECE(ScrollView, scrollContent);
    PROPERTY(bool, pulseColor, true);
    PROPERTY(Color, startColor, {});
    PROPERTY(Color, endColor, {});
    PROPERTY(bool, pulseSize, true);
    PROPERTY(Vec2, startSize, {1, 1});
    PROPERTY(Vec2, endSize, {1.2f, 1.2f});
    PROPERTY(float, effectDuration, 1);
    PROPERTY(float, destroyDuration, 2);
    PROPERTY(bool, wantOnlyXPosition, false);
    /// Else it hides.
    PROPERTY(bool, destroyOnFinish, true);

    float currentTime = 0;
    bool fromStartToEnd = true;
    /// Taken on the first frame after a reset, when the content has its layout.
    std::optional<Vec2> contentPosition;
    std::optional<Look> fadingFrom;
    RoutineHandle glide;
};

} // namespace velmora
