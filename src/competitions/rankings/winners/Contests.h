#pragma once

#include <map>
#include <string>

#include "base/Json.h"
#include "engine/scene/Component.h"

namespace velmora {

/// A winner of the podium contests.
struct ContestWinner {
    int position = 0;
    int votes = 0;
    int rating = 0;
    std::string ladyId;
    std::string playerId;
    std::string ladyName;
    int experience = 0;
    int level = 0;

    static ContestWinner Parse(const Json& winner);
};

/// Reads the podium contests' winners, by the names that the answer gives them. Nothing in the game shows them yet.
class Contests : public Component {
public:
    void GetPodiumWinners();
    /// The winners by the answer's names for them.
    static std::map<std::string, ContestWinner> ParseWinners(const Json& answer);

    std::map<std::string, ContestWinner> winners;
};

} // namespace velmora
