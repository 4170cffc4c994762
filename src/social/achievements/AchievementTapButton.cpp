/*
 * Registers the tap component, whose handlers are defined in its header.
 */
#include "social/achievements/AchievementTapButton.h"

namespace velmora {

REGISTER_COMPONENT(AchievementTapButton);

} // namespace velmora
