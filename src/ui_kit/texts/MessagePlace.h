#pragma once

#include "engine/scene/Component.h"

namespace velmora {

/// Where a panel would have a short message such as "The booster is yours!" stand while it shows: a band of its own
/// that is neither its title nor one of its rows, as the boosters' banner.
class MessagePlace : public Component {};

} // namespace velmora
