#pragma once

#include "engine/ui/controls/TrackControl.h"

namespace velmora {

/// A number in a range, shown by a fill and a handle. Every change raises `onValueChanged`, also one made by code.
class Slider : public TrackControl {
public:
    float Value() const { return value; }
    void SetValue(float wanted);
    void SetValueWithoutNotify(float wanted);
    /// From 0 to 1 over the range.
    float NormalizedValue() const { return InverseLerp(minValue, maxValue, value); }
    void SetNormalizedValue(float share) { SetValue(Lerp(minValue, maxValue, Clamp01(share))); }

    float MinValue() const { return minValue; }
    float MaxValue() const { return maxValue; }
    bool WholeNumbers() const { return wholeNumbers; }
    void SetMinValue(float min) { SetRange(min, maxValue); }
    void SetMaxValue(float max) { SetRange(minValue, max); }
    void SetRange(float min, float max);
    void SetWholeNumbers(bool whole);

    /// Stretches over its parent as far as the value goes.
    OPTIONAL_PIECE(Node, fill);

protected:
    void ShowValue() override;
    const Node& Track() const override { return !handle && fill ? *fill->Parent() : TrackControl::Track(); }
    float HandleShare() const override { return NormalizedValue(); }
    void MoveHandleTo(float share) override { SetNormalizedValue(share); }

private:
    PROPERTY(float, minValue, 0);
    PROPERTY(float, maxValue, 1);
    PROPERTY(float, value, 0);
    PROPERTY(bool, wholeNumbers, false);
};

} // namespace velmora
