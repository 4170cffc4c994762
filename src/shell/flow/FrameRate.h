#pragma once

#include "core/ports/ShellPort.h"
#include "engine/scene/Component.h"

namespace velmora {

/// Keeps the frame rate low, and raises it for as long as something moves. Scrolling raises it unasked.
class FrameRate : public Component {
public:
    /// With a `timeout` the mode lasts for that many seconds, or for what is left of a longer one.
    void Set(Performance type, float timeout = 0);
    Performance Current() const { return currentPerformanceState; }

private:
    void OnCreate() override;
    void OnFrame() override;

    Performance currentPerformanceState = Performance::Optimized;
    Performance performanceStateAfterTimeout = Performance::Optimized;
    float performanceModeTimeout = 0;
};

} // namespace velmora
