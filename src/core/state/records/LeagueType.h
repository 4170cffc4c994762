#pragma once

#include "base/Color.h"

namespace velmora {

/// The leagues of the arena and the pageant, from the lowest. A type indexes the crowns and `LeaguesColors`.
enum class LeagueType { Newbie, Bronze, Silver, Gold, Platinum, Amethyst, Sapphire, Ruby, Emerald, Diamond };

/// League ids come in two series of nine, for the arena and for the pageant; any other id is `Newbie`.
LeagueType GetLeagueTypeById(int id);

/// The colour of each league, in the order of `LeagueType`.
Color LeagueColor(LeagueType type);

} // namespace velmora
