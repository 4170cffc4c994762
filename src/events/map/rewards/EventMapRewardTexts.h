#pragma once

#include <string>

#include "engine/scene/Node.h"
#include "events/map/EventMapStageData.h"

namespace velmora {

class EventItemThumbView;

/// What the zone rows and the zone rewards panel say alike.
namespace EventMapRewardTexts {

/// "Items: 1/4".
std::string Items(const EventMapStageData& zone);
/// All collected, unlocks in so long, or what to do.
std::string Info(const EventMapStageData& zone, int lockSecondsLeft);
/// Thumbs for the regular rewards with their progress, and for the final ones with their mark.
void FillRewards(const EventMapStageData& zone, Node& regular, const EventItemThumbView& regularTemplate, Node& final,
                 const EventItemThumbView& finalTemplate);

} // namespace EventMapRewardTexts
} // namespace velmora
