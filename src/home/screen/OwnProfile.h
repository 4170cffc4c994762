#pragma once

#include "base/Json.h"
#include "core/state/records/ProfileData.h"

namespace velmora {

/// Takes over what the home screen's profile answer tells of the player: her club, stats, companions and bans.
void AdoptOwnProfile(const ProfileData& profile, const Json& answer);

/// What the boyfriend is waiting for, as the picture over his head shows it.
enum class BoyfriendWish { None, Kiss, Bag, Phone };

/// The wish for the answer's "boyfriend_actions".
BoyfriendWish BoyfriendWishFor(int action);

} // namespace velmora
