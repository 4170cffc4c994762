#pragma once

#include "engine/scene/Node.h"

namespace velmora {

/// Tells her that a planning step is done, in the step-finished popup of a planning scene of its own, made under
/// `scene` and gone with it.
struct PlanningStepFinished {
    static void Show(Node& scene);
};

} // namespace velmora
