#pragma once

#include "engine/ui/Label.h"
#include "engine/ui/controls/ScrollBar.h"
#include "engine/ui/controls/Slider.h"

namespace velmora {

/// Fills bars one after another, each to its share of the highest stat, while their labels count.
class StatBars : public Component {
public:
    void Animate(std::vector<int> values);

protected:
    virtual size_t BarCount() const = 0;
    virtual void SetBar(size_t index, float share) = 0;

private:
    Routine Animation(std::vector<int> values);
    void ShowStat(size_t index, float share, int count);

    PIECES(Label, labels);
    /// The share of a bar that fills in a second.
    PROPERTY(float, speed, 1);
    PROPERTY(float, nextWaitingTime, 0);
};

/// Stat bars that are scroll bars.
class AnimateSlidersV2 : public StatBars {
    size_t BarCount() const override { return sliders.size(); }
    void SetBar(size_t index, float share) override { sliders.at(index)->SetValue(share); }

    PIECES(ScrollBar, sliders);
};

/// Stat bars that are sliders, such as "Kit/Indicators/ProgressBar".
class NewAnimateSliders : public StatBars {
    size_t BarCount() const override { return sliders.size(); }
    void SetBar(size_t index, float share) override { sliders.at(index)->SetValue(share); }

    PIECES(Slider, sliders);
};

} // namespace velmora
