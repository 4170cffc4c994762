/*
 * Stateless rules for the box event: each answer follows from the arguments alone, so callers pass
 * in the clock, the scene and the counts themselves.
 */
#include "events/prize_games/box/EventBoxRules.h"

#include "base/Strings.h"

namespace velmora::EventBoxRules {

// With requirements 0, 10, 30 and factor 100, 20 items pass index 1 and half of the next span: 100
// + 0.5 * 100 = 150. Exactly 10 items give 100, as a full share of the first step.
float SliderValue(const std::vector<int>& requirements, int collectedItems, int factor) {
    if (requirements.empty()) return 0;
    const size_t last = requirements.size() - 1;
    size_t index = 0;
    while (index < last && requirements[index + 1] < collectedItems) ++index;
    if (index == last || requirements[index] >= collectedItems) {
        return static_cast<float>(index * factor);
    }
    const float span = static_cast<float>(requirements[index + 1] - requirements[index]);
    const float share = span > 0 ? static_cast<float>(collectedItems - requirements[index]) / span : 0;
    return static_cast<float>(index * factor) + share * static_cast<float>(factor);
}

bool ComesBeforeTheEnd(int timeLeftForFreeOpen, double endOfEvent, double now) {
    return timeLeftForFreeOpen < endOfEvent - now;
}

bool IsMessageShown(std::string_view message) {
    return !message.empty() && ToLower(message) != "false";
}

bool MayShowOverScene(std::string_view scene) {
    return scene.find("Event") == std::string_view::npos && scene != "Login";
}

} // namespace velmora::EventBoxRules
