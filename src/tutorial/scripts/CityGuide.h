#pragma once

#include <functional>

#include "engine/time/Routine.h"

namespace velmora {

class City;
class Node;

/// Leads her across the city to a building: the city glides there under a shine for `glideSeconds`, then holds still
/// while the hand points at the building, until she leaves the city. A city that is gone meanwhile ends it.
Routine PointAtCityBuilding(std::function<Node*(City&)> building, std::function<void(City&)> glide, float glideSeconds);

} // namespace velmora
