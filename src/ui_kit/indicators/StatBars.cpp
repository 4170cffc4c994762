/*
 * One routine walks through the stats, filling a bar and its label before it moves to the next.
 * The subclasses supply the bars through `BarCount` and `SetBar`.
 */
#include "ui_kit/indicators/StatBars.h"

#include <algorithm>

#include "core/text/Translation.h"

namespace velmora {

REGISTER_COMPONENT(AnimateSlidersV2);
REGISTER_COMPONENT(NewAnimateSliders);

void StatBars::Animate(std::vector<int> values) {
    StopAllRoutines();
    if (!values.empty()) StartRoutine(Animation(std::move(values)));
}

Routine StatBars::Animation(std::vector<int> values) {
    // At least 1, so that all-zero stats don't divide by zero. Values of 20 and 50 give shares of
    // 0.4 and 1.
    const auto highestStat = static_cast<float>(std::max(1, std::ranges::max(values)));
    for (size_t index = 0; index < std::max(BarCount(), labels.size()); ++index) {
        // `values` needs an entry for each bar and label, or `at` throws.
        const int value = values.at(index);
        const float target = static_cast<float>(value) / highestStat;
        // It starts from an empty bar and never draws one beyond its share, which a step past the target would.
        for (float share = 0; share < target; share += speed * Time::Delta()) {
            ShowStat(index, share, static_cast<int>(static_cast<double>(share) * value));
            co_await NextFrame();
        }
        ShowStat(index, target, value);
        co_await Seconds(nextWaitingTime);
    }
}

void StatBars::ShowStat(size_t index, float share, int count) {
    if (index < BarCount()) SetBar(index, share);
    if (index < labels.size()) Translation::SetText(labels[index], std::to_string(count));
}

} // namespace velmora
