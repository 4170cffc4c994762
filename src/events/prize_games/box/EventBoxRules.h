#pragma once

#include <string_view>
#include <vector>

namespace velmora::EventBoxRules {

/// Where the rewards' slider stands: whole steps of `factor` for each requirement passed, and the share of the
/// step under way. The requirements begin at 0 and rise.
float SliderValue(const std::vector<int>& requirements, int collectedItems, int factor);

/// A free opening is worth a reminder only when it comes before the event ends.
bool ComesBeforeTheEnd(int timeLeftForFreeOpen, double endOfEvent, double now);

/// A reward's "message" is shown unless it is empty or "false" in any case.
bool IsMessageShown(std::string_view message);

/// The box currency never shows over the event scenes, nor over the sign-in.
bool MayShowOverScene(std::string_view scene);

} // namespace velmora::EventBoxRules
