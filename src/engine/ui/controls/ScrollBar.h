#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace velmora {

/// A handle of variable length on a track, with a value from 0 to 1. A `ScrollView` drives the one that it holds.
class ScrollBar : public TrackControl {
public:
    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);

    /// The share of the track that the handle covers.
    float HandleSize() const { return handleSize; }
    void SetHandleSize(float share);

protected:
    void ShowValue() override;
    /// Its value says where the content lies, whatever the language.
    bool FollowsReadingDirection() const override { return false; }
    float HandleShare() const override { return value * (1 - handleSize) + handleSize / 2; }
    void MoveHandleTo(float share) override;

private:
    PROPERTY(float, value, 0);
    PROPERTY(float, handleSize, 0.2f);
};

} // namespace velmora
