#pragma once

#include <cstdint>
#include <map>
#include <optional>

#include "base/Json.h"
#include "core/state/PlayerData.h"
#include "core/state/records/ProfileData.h"

namespace velmora {

/// What the home screen's profile answer tells of the player beyond her profile: her stats, companions and bans.
struct OwnProfile {
    /// Reads the answer whole, and throws `JsonError` for a malformed one, before anything is taken over. The totals
    /// are read only on a profile of her own lady, the only one whose totals she takes.
    static OwnProfile Read(const ProfileData& profile, const Json& answer);

    std::map<PopularityStat::Type, int> statTotals;
    std::optional<bool> hasPet;
    std::optional<bool> petHasWardrobeAccess;
    std::optional<bool> hasBoyfriend;
    std::optional<EngagementStatus> engagementStatus;
    std::optional<int> carsCount;
    std::map<int, PlayerBan> bans;
    std::optional<int64_t> serverTime;
};

/// Takes over what the home screen's profile answer tells of the player: her club, stats, companions and bans.
void AdoptOwnProfile(const ProfileData& profile, const OwnProfile& own);

/// What the boyfriend is waiting for, as the picture over his head shows it.
enum class BoyfriendWish { None, Kiss, Bag, Phone };

/// The wish for the answer's "boyfriend_actions".
BoyfriendWish BoyfriendWishFor(int action);

} // namespace velmora
