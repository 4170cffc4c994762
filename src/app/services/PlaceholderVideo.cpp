/*
 * Counts the given time down frame by frame, then closes with choice 0, which ServiceOverlay reads
 * as watched to the end.
 */
#include "app/services/PlaceholderVideo.h"

#include <cmath>

namespace velmora {

REGISTER_COMPONENT(PlaceholderVideo);

Routine PlaceholderVideo::Run(double seconds) {
    for (double played = 0; played < seconds; played += Time::Delta()) {
        progress->SetValue(static_cast<float>(played / seconds));
        // Rounded up, so 2.3 seconds left reads 3 and the label does not show 0 while the video
        // still runs.
        txtSecondsLeft->SetText(std::to_string(std::lround(std::ceil(seconds - played))));
        co_await NextFrame();
    }
    Close(0);
}

} // namespace velmora
