/*
 * Builds six stats from one object by appending the suffix to each name: "style" with
 * "_basic_average" reads "style_basic_average", and an empty suffix reads plain "style".
 */
#include "core/state/records/PopularityStats.h"

namespace velmora {

PopularityStats PopularityStats::Parse(const Json& stats, std::string_view suffix) {
    const auto read = [&](std::string_view name) { return stats.TryGetInt(std::string(name) + std::string(suffix)); };
    return {
        .style = read("style"),
        .creativity = read("creativity"),
        .devotion = read("devotion"),
        .beauty = read("beauty"),
        .generosity = read("generosity"),
        .loyalty = read("loyalty"),
    };
}

} // namespace velmora
