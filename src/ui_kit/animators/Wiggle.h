#pragma once

#include "ui_kit/animators/Transitions.h"

namespace velmora {

/// Stretches a node wide, then tall, then back, over `duration`; with `startWithZeroScale` it first grows from nothing.
/// What has just been won or counted wiggles so.
void Wiggle(Transitions& transitions, Ref<Node> mover, float duration, bool startWithZeroScale = false,
            Action onFinish = {});

} // namespace velmora
