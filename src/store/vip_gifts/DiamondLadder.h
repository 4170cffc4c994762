#pragma once

#include <vector>

#include "ui_kit/animators/Betweens.h"
#include "ui_kit/texts/RollingNumberEffect.h"

namespace velmora {

/// The bar under three rewards, and the number of diamonds that moves it.
class DiamondLadder : public Component {
public:
    // What fills the bar on the way to each reward. They differ so that the bar stands under a reward as it is won.
    static constexpr int FirstItemSliderMaxValue = 1200;
    static constexpr int SecondItemSliderMaxValue = 800;
    static constexpr int ThirdItemSliderMaxValue = 700;

    /// The share of the bar, from 0 to 1, for the rewards' thresholds in rising order.
    static float Progress(int amount, const std::vector<int>& thresholds);

    void SetSpentDiamonds(int amount, const std::vector<int>& thresholds);

private:
    PIECE(BetweenSlider, sliderTween);
    PIECE(RollingNumberEffect, rollingNumberEffect);
    PROPERTY(float, rollDuration, 0.5f);
};

} // namespace velmora
