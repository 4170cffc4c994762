/*
 * Turns a distance from the top into a height counted from the bottom.
 */
#include "tutorial/scripts/TopPosition.h"

#include "tutorial/Tutorial.h"

namespace velmora {

Vec2 GetTopPosition(float offset) {
    return {0, Tutorial::kTooltipReferenceHeight - offset};
}

} // namespace velmora
