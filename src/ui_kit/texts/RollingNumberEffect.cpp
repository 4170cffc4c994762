/*
 * Counts a label from the number it last showed to a new one, with a prefix and suffix around the
 * formatted whole number. UpdateNumber only records the roll; OnFrame carries it out and ends on
 * the exact target.
 */
#include "ui_kit/texts/RollingNumberEffect.h"

#include "core/text/Translation.h"
#include "core/text/Utilities.h"

namespace velmora {

REGISTER_COMPONENT(RollingNumberEffect);

void RollingNumberEffect::UpdateNumber(double newValue, float seconds, std::string setPrefix, std::string setSuffix,
                                       bool useRtlFix) {
    if (!Target()) return;
    startNumber = currentNumber;
    endNumber = newValue;
    time = seconds;
    currentTime = 0;
    prefix = std::move(setPrefix);
    suffix = std::move(setSuffix);
    isUsingRtlFix = useRtlFix;
    isRolling = true;
}

void RollingNumberEffect::UpdateImmediate(double newValue, std::string setPrefix, std::string setSuffix,
                                          bool useRtlFix) {
    UpdateNumber(newValue, 0, std::move(setPrefix), std::move(setSuffix), useRtlFix);
    // UpdateNumber has just set isRolling if there is a label; clearing it shows the number now
    // and leaves OnFrame nothing to roll.
    if (std::exchange(isRolling, false)) ShowNumber(endNumber);
}

void RollingNumberEffect::Reset() {
    // The next roll starts from 0, since UpdateNumber takes its start from currentNumber.
    currentNumber = endNumber = 0;
    isRolling = false;
}

void RollingNumberEffect::MakeDigitsAhead() const {
    constexpr int64_t kEveryDigit = 1234567890;
    Target()->MakeGlyphsFor(Utilities::FormatNumbers(kEveryDigit, true));
}

void RollingNumberEffect::OnFrame() {
    if (!isRolling) return;
    currentTime += Time::kFixedStep;
    // The distance is that of the number last shown, so a change of less than 1 lands on the first
    // frame, whatever the time. A time of 0 ends the roll here, before the division below.
    isRolling = currentTime < time && std::abs(endNumber - currentNumber) >= 1;
    ShowNumber(isRolling ? std::lerp(startNumber, endNumber, double{currentTime / time}) : endNumber);
}

void RollingNumberEffect::ShowNumber(double number) {
    currentNumber = number;
    const std::string text = prefix + Utilities::FormatNumbers(static_cast<int64_t>(number), true) + suffix;
    isUsingRtlFix ? Translation::SetText(Target(), text) : Target()->SetText(text);
}

} // namespace velmora
