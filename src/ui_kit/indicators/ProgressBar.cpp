#include "ui_kit/indicators/ProgressBar.h"

#include "core/text/Translation.h"

namespace velmora {
namespace {

/// Keeps a whole count, which a share holds only nearly, from being cut to the one below.
constexpr double kRoundingAllowance = 1 + 1e-6;

} // namespace

REGISTER_COMPONENT(ProgressBar);

void ProgressBar::Fill() {
    insideBar->SetFillAmount(fillAmount);
    Translation::SetText(insideText, FormatText(fillAmount));
}

void ProgressBar::IncreaseWith(float number) {
    if (maxValue > 0) fillAmount = (fillAmount * maxValue + number) / maxValue;
    Fill();
}

std::string ProgressBar::FormatText(float share) const {
    return Format("{0}/{1}", std::trunc(kRoundingAllowance * maxValue * share), std::trunc(maxValue));
}

} // namespace velmora
