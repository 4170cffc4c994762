#pragma once

namespace velmora {

/// Tells her that a planning step is done, once, from a planning scene of its own.
struct PlanningStepFinished {
    static void Show();
};

} // namespace velmora
