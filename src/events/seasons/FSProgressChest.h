#pragma once

#include "ui_kit/animators/Betweens.h"

namespace velmora {

/// The small chest that slides in over a competition while the season's keys that she won fly into it; its bar
/// fills to her progress toward the next season chest, and then it slides out.
class FSProgressChest : public Component {
public:
    static constexpr char kTemplate[] = "Prefabs/FashionSeasons/FSProgressChest";
    /// The first chest made, until it is destroyed with the shell's panels.
    static inline Ref<FSProgressChest> instance;

    void Show();
    void AnimateProgress();
    /// Out of view at once, and inert until the next `Show`.
    void ResetView();
    /// Sliding in, not yet at the place where it takes her keys.
    bool IsComingIn() const;

    PIECE(Node, trKey);

private:
    void OnCreate() override;
    void OnDestroy() override;
    void HideChest();
    void KeepBelowPlates();
    static float Progress();

    PIECE(Node, goClosed);
    PIECE(Node, goReached);
    PIECE(BetweenPosition, tweenPosition);
    PIECE(BetweenSlider, tweenSliderProgress);
    bool forceReset = false;
    /// The slide of the template, before it is moved below the plates of the screen it comes over.
    Vec2 restingFrom;
    Vec2 restingTo;
};

} // namespace velmora
