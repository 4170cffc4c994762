/*
 * Works out, for one axis at a time, where scrolled content stands while a finger pulls it and how
 * it moves once let go. Nothing is stored between calls: `Coast` takes a motion and returns the
 * next one, which the caller keeps for the following frame.
 */
#include "engine/ui/scroll/ScrollPhysics.h"

#include <algorithm>
#include <cmath>

namespace velmora {

namespace {

constexpr float kRubberGive = 0.55f;
// Slower and nearer than this nobody sees, and a view that rests lets the screen stop drawing.
constexpr float kRestingSpeed = 4;
constexpr float kRestingDistance = 0.25f;

/// A critically damped spring towards 0, solved exactly so that a long frame cannot make it swing.
ScrollMotion Spring(ScrollMotion motion, float springTime, float seconds) {
    const float stiffness = 2 / std::max(springTime, 0.001f);
    const float decay = std::exp(-stiffness * seconds);
    const float push = (motion.velocity + stiffness * motion.position) * seconds;
    return {(motion.position + push) * decay, (motion.velocity - stiffness * push) * decay};
}

} // namespace

float ScrollPhysics::Overshoot(float position) const {
    return movement == ScrollMovement::Free ? 0 : position - std::clamp(position, lowest, highest);
}

float ScrollPhysics::Dragged(float wanted) const {
    const float overshoot = Overshoot(wanted);
    if (movement == ScrollMovement::Clamped || viewSize <= 0) return wanted - overshoot;
    // A pull of 100 past the end of a 1000 view shows as about 52, and no pull stretches it by the
    // whole view.
    const float stretch = viewSize * (1 - 1 / (std::abs(overshoot) * kRubberGive / viewSize + 1));
    return wanted - overshoot + std::copysign(stretch, overshoot);
}

float ScrollPhysics::Undragged(float position) const {
    const float overshoot = Overshoot(position);
    const float stretch = std::abs(overshoot);
    // A stretch of the whole view has no finger position to go back to, and would divide by zero.
    if (movement == ScrollMovement::Clamped || stretch >= viewSize) return position;
    return position - overshoot + overshoot * viewSize / (kRubberGive * (viewSize - stretch));
}

ScrollMotion ScrollPhysics::Coast(ScrollMotion motion, float seconds) const {
    if (const float overshoot = Overshoot(motion.position); overshoot != 0) {
        const float end = std::clamp(motion.position, lowest, highest);
        if (movement == ScrollMovement::Clamped) return {end, 0};
        const ScrollMotion sprung = Spring({overshoot, motion.velocity}, elasticity, seconds);
        // It also ends when the step is too small for a float to change the position, which would
        // otherwise never settle.
        const bool arrived = std::abs(sprung.position) < kRestingDistance || end + sprung.position == motion.position;
        return arrived ? ScrollMotion{end, 0} : ScrollMotion{end + sprung.position, sprung.velocity};
    }
    // A power of the time, so two frames of half a second slow it as much as one of a second.
    const float velocity = inertia ? motion.velocity * std::pow(deceleration, seconds) : 0;
    if (std::abs(velocity) < kRestingSpeed) return {motion.position, 0};
    const float position = motion.position + velocity * seconds;
    if (movement == ScrollMovement::Clamped && Overshoot(position) != 0) {
        return {std::clamp(position, lowest, highest), 0};
    }
    return {position, velocity};
}

} // namespace velmora
