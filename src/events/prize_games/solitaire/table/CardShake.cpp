/*
 * Swings a node's rotation on a sine wave until the routine is stopped or the node is gone.
 * Stopping leaves the node at the angle it had, so callers reset the rotation themselves.
 */
#include "events/prize_games/solitaire/table/CardShake.h"

#include <cmath>
#include <numbers>

#include "engine/scene/Node.h"
#include "engine/time/Time.h"

namespace velmora {

Routine CardShake(Ref<Node> target, float angle, float period) {
    for (const double start = Time::SinceStart(); target; co_await NextFrame()) {
        // With angle 4 and period 0.5 the rotation reaches 4 after 0.125 seconds and -4 after
        // 0.375.
        const double phase = (Time::SinceStart() - start) / period * 2 * std::numbers::pi;
        target->SetRotation(static_cast<float>(std::sin(phase) * angle));
    }
}

} // namespace velmora
