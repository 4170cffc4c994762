/*
 * Turns an amount of diamonds into a position on the reward bar, and moves the bar and its number
 * there together.
 */
#include "store/vip_gifts/DiamondLadder.h"

#include <algorithm>
#include <array>

namespace velmora {

REGISTER_COMPONENT(DiamondLadder);

float DiamondLadder::Progress(int amount, const std::vector<int>& thresholds) {
    if (thresholds.empty()) return 0;
    if (amount >= thresholds.back()) return 1;
    constexpr std::array kSliderMaxValues{FirstItemSliderMaxValue, SecondItemSliderMaxValue, ThirdItemSliderMaxValue};
    // Counts the thresholds already passed, which is the index of the next reward. With thresholds
    // 200, 400 and 700, an amount of 400 has passed one, since an equal one doesn't count, and
    // gives 400 / 800 = 0.5.
    const size_t next = std::ranges::count_if(thresholds, [amount](int threshold) { return threshold < amount; });
    return next < kSliderMaxValues.size() ? Clamp01(static_cast<float>(amount) / kSliderMaxValues[next]) : 1;
}

void DiamondLadder::SetSpentDiamonds(int amount, const std::vector<int>& thresholds) {
    if (thresholds.empty()) return;
    // Starting from the present value lets the bar move on from where it stands.
    sliderTween->From = sliderTween->Value();
    sliderTween->To = Progress(amount, thresholds);
    if (amount < thresholds.back()) {
        sliderTween->Replay();
        rollingNumberEffect->UpdateNumber(amount, rollDuration);
    } else {
        sliderTween->SnapTo(true);
        // The number stops at the last threshold: 900 diamonds against a last one of 700 show 700.
        rollingNumberEffect->UpdateImmediate(thresholds.back());
    }
}

} // namespace velmora
