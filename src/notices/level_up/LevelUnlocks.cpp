/*
 * Joins the fixed unlocks of the reached level with the pets and rooms that the notice flags.
 * LevelUpInformPopup shows the names in the order returned.
 */
#include "notices/level_up/LevelUnlocks.h"

#include <map>

namespace velmora {

std::vector<std::string> LevelUnlocks(const Json& levelUp) {
    static const std::map<int, std::vector<std::string>> unlocksPerLevel{
        {4, {"gallery", "profile", "podium", "contests", "chat"}},
        {5, {"events"}},
        {6, {"carnival"}},
        {8, {"clubs"}},
        {10, {"party_center", "archive"}},
        {13, {"fashion_machine"}},
        {20, {"party_engagement"}},
    };
    // Only the exact level counts: 9 finds nothing, while 10 with newPets gives party_center,
    // archive and pet.
    const auto listed = unlocksPerLevel.find(levelUp.TryGetInt("level"));
    std::vector<std::string> unlocks = listed == unlocksPerLevel.end() ? std::vector<std::string>{} : listed->second;
    if (levelUp.TryGetBool("newPets")) unlocks.emplace_back("pet");
    if (levelUp.TryGetBool("newRooms")) unlocks.emplace_back("unlocked_room");
    return unlocks;
}

} // namespace velmora
