#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Rocks a card or a deck to and fro, to show that it can be played, until the routine is stopped.
Routine CardShake(Ref<Node> target, float angle, float period);

} // namespace velmora
