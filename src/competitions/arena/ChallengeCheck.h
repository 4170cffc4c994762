#pragma once

#include <string>

#include "base/Json.h"
#include "core/net/PostFields.h"

namespace velmora {

/// The screens that offer to challenge a given lady ask the server first, and then hand her to the arena.
namespace ChallengeCheck {

constexpr char kRoute[] = "arena/check/challenge";

/// Her lady attacks the one named.
PostFields Fields(const std::string& victimLadyId);

/// Sends her to the arena to challenge that lady, unless the answer refuses with a reason, which it shows. An answer
/// that cannot be read does nothing. Tells whether she is on her way.
bool Apply(const Json& answer, const std::string& victimLadyId);

} // namespace ChallengeCheck

} // namespace velmora
