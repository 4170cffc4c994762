#pragma once

#include "base/Json.h"

namespace velmora {

/// Whether a profile answer can be shown: an object with every key that the profile needs, its numbers and its date
/// readable. An error object is not.
bool IsShowableProfile(const Json& answer);

/// What the short form of her description shows when `visible` characters of it fit: those less three, then "...".
std::string FormatShortDescription(const std::string& description, int visible);

/// A background's position as "backgrounds/set" takes it: two places, halves to even, and "0" for what is not above 0.
std::string BackgroundPositionText(float position);
float RoundedBackgroundPosition(float position);

} // namespace velmora
