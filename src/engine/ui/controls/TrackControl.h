#pragma once

#include "engine/ui/controls/Control.h"

namespace velmora {

/// The way in which a value grows along its track.
enum class TrackDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// What sliders and scroll bars share: a value that a finger moves along a track.
/// One that is not interactable is a plain progress bar, which neither looks disabled nor keeps taps from others.
class TrackControl : public Control, public DragHandler {
public:
    TrackDirection Direction() const { return direction; }
    void SetDirection(TrackDirection value);

    Signal<float> onValueChanged;

    /// Moves within its parent.
    OPTIONAL_PIECE(Node, handle);

    bool CatchesTaps() const override { return IsInteractable(); }
    void OnPointerDown(const Pointer& pointer) override;
    bool WantsDrag(const Pointer& pointer) override;
    void OnDrag(const Pointer& pointer) override;
    void OnPropertyChanged() override { ShowValue(); }

protected:
    void OnEnable() override;
    void RefreshLook() override {}

    /// Puts the pieces where the value says.
    virtual void ShowValue() = 0;
    /// The node along which the finger's way is measured.
    virtual const Node& Track() const { return handle ? *handle->Parent() : *node; }
    /// Where the handle's middle lies on the track, from 0 to 1.
    virtual float HandleShare() const = 0;
    virtual void MoveHandleTo(float share) = 0;

    /// Whether it runs from the right in a right-to-left language, as it does unless it is below a `mirrors="false"`.
    virtual bool FollowsReadingDirection() const { return node->IsInMirroredTree(); }
    /// Anchors a piece to the stretch of its parent between two shares.
    void Span(Node& piece, float from, float to) const;

private:
    int TrackAxis() const;
    bool IsReversed() const;
    float ShareAt(const Pointer& pointer) const;

    PROPERTY(TrackDirection, direction, TrackDirection::LeftToRight);
    /// From the finger to the handle's middle, so that a grabbed handle does not jump.
    float grip = 0;
};

} // namespace velmora
