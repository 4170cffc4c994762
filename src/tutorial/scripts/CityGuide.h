#pragma once

#include <functional>
#include <span>

#include "base/Geometry.h"
#include "engine/time/Routine.h"

namespace velmora {

class City;
class Node;

/// The margins of the opening around a building, clear of the names of the buildings behind it, ways elsewhere that it
/// would otherwise take in.
Insets OpeningClearOfNeighbours(const City& city, const Node& building, Insets margins);

/// The same in canvas units, with the margins of a screen read from left to right. A name that stands above the
/// building's middle is left out either by bringing the top down below it or, for one at a side, by taking that side in
/// to it, whichever keeps more of the building lit; neither goes past the building's middle.
Insets OpeningClearOf(const Rect& building, std::span<const Rect> names, Insets margins);

/// Points at the footer's city button, after `delay`, until she leaves the screen that she is on; then everything is
/// blocked and, in the city, the guide waits for its cover to go. The caller's tooltip says why; it goes with the hand.
Routine PointAtCityButton(float delay);

/// Blocks everything while the shell's cover hides a scene that is loading.
Routine WaitWhileCovered();

/// Leads her across the city to a building: the city glides there under a shine for `glideSeconds`, then holds still
/// while the hand points at the building, until she leaves the city. A city that is gone meanwhile ends it.
Routine PointAtCityBuilding(std::function<Node*(City&)> building, std::function<void(City&)> glide, float glideSeconds);

/// The same for a glide that tells of its arrival (`City::onCityScrollCallback`) instead of taking a set time.
Routine PointAtCityBuilding(std::function<Node*(City&)> building, std::function<void(City&)> glide);

} // namespace velmora
