#pragma once

#include <string>

#include "base/Json.h"

namespace velmora {

/// One row of a list of clubs.
struct SmallGuildData {
    std::string id;
    std::string name;
    std::string rank;
    std::string level;
    std::string fame;
    std::string membersCount;
    std::string membersCapacity;
    std::string logoBackground;
    std::string logoForeground;
    float logoForegroundLeft = 0;
    float logoForegroundTop = 0;
    bool shouldHideSeparator = false;

    /// A ranking's or a search's entry, ranked by its place in the list.
    static SmallGuildData Parse(const Json& entry, int rank);
};

} // namespace velmora
