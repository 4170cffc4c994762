#include "core/state/records/PopularityStats.h"

namespace velmora {

PopularityStats PopularityStats::Parse(const Json& stats) {
    return {
        .style = stats.TryGetInt("style"),
        .creativity = stats.TryGetInt("creativity"),
        .devotion = stats.TryGetInt("devotion"),
        .beauty = stats.TryGetInt("beauty"),
        .generosity = stats.TryGetInt("generosity"),
        .loyalty = stats.TryGetInt("loyalty"),
    };
}

} // namespace velmora
