#include "core/state/records/LeagueType.h"

#include <array>

namespace velmora {

LeagueType GetLeagueTypeById(int id) {
    // Ids 2 to 10 are the arena's leagues from Bronze up, 12 to 20 the pageant's; 11 is the pageant's first.
    if (id >= 2 && id <= 10) return static_cast<LeagueType>(id - 1);
    if (id >= 12 && id <= 20) return static_cast<LeagueType>(id - 11);
    return LeagueType::Newbie;
}

Color LeagueColor(LeagueType type) {
    static constexpr std::array kColors = {
        Color::FromBytes(196, 132, 70),  Color::FromBytes(212, 133, 137), Color::FromBytes(215, 215, 232),
        Color::FromBytes(255, 228, 115), Color::FromBytes(233, 189, 236), Color::FromBytes(220, 145, 255),
        Color::FromBytes(145, 177, 219), Color::FromBytes(241, 83, 95),   Color::FromBytes(111, 204, 79),
        Color::FromBytes(188, 201, 245),
    };
    return kColors.at(static_cast<size_t>(type));
}

} // namespace velmora
