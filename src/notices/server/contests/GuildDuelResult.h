#pragma once

#include <optional>
#include <string>

#include "base/Json.h"

namespace velmora {

/// A finished duel, as one of its two clubs sees it.
struct GuildDuelResult {
    /// Throws when the record is malformed.
    static GuildDuelResult Parse(const Json& duel, const std::string& ownGuildId);

    std::string duelId;
    bool hasWon = false;
    std::string rivalName;
    /// Won or lost, without a sign. A defeat may cost none.
    std::optional<std::string> fame;
    std::optional<std::string> trophyId;
};

} // namespace velmora
