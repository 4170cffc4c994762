/*
 * Blends a roof's colour frame by frame through four tints without end, and does nothing where the
 * optional roof is absent.
 */
#include "home/city/FurnitureAnimation.h"

#include "engine/time/Time.h"

namespace velmora {

namespace {

constexpr float kShiftSeconds = 3;

} // namespace

REGISTER_COMPONENT(FurnitureAnimation);

void FurnitureAnimation::OnStarted() {
    if (roof) StartRoutine(CycleTints());
}

Routine FurnitureAnimation::CycleTints() {
    const std::array tints{yellow, pink, orange, green};
    // From index 3 the next tint is (3 + 1) % 4 = 0, so green blends back into yellow without a
    // jump.
    for (size_t from = 0;; from = (from + 1) % tints.size()) {
        for (float elapsed = 0; elapsed < kShiftSeconds; elapsed += Time::Delta()) {
            roof->SetColor(Lerp(tints[from], tints[(from + 1) % tints.size()], elapsed / kShiftSeconds));
            co_await NextFrame();
        }
    }
}

} // namespace velmora
