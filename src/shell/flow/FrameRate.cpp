/*
 * Switches the frame cap between a lasting mode and a temporary one. Set records or applies them,
 * and OnFrame counts the temporary one down and then restores the lasting one.
 */
#include "shell/flow/FrameRate.h"

#include "engine/time/Time.h"
#include "engine/ui/scroll/ScrollView.h"

namespace velmora {

namespace {

constexpr float kSmoothSecondsAfterScroll = 1;

} // namespace

REGISTER_COMPONENT(FrameRate);

void FrameRate::OnCreate() {
    Set(Performance::Optimized);
    ScrollView::Moved().Connect(this, [this] { Set(Performance::High, kSmoothSecondsAfterScroll); });
}

void FrameRate::Set(Performance type, float timeout) {
    if (timeout > 0) {
        // Timeouts do not add up: with 0.4 seconds left, a request for 1 gives 1; with 3 left, it
        // stays 3.
        performanceModeTimeout = std::max(performanceModeTimeout, timeout);
    } else {
        performanceStateAfterTimeout = type;
    }
    currentPerformanceState = type;
    Time::SetFrameCap(type == Performance::High ? 60 : type == Performance::Optimized ? 30 : 20);
}

void FrameRate::OnFrame() {
    if (performanceModeTimeout <= 0) return;
    performanceModeTimeout -= Time::Delta();
    if (performanceModeTimeout <= 0) Set(performanceStateAfterTimeout);
}

} // namespace velmora
