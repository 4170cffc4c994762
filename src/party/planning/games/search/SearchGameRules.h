#pragma once

#include <string>
#include <vector>

#include "base/Json.h"
#include "base/OrderedMap.h"

namespace velmora {

/// The candidates of a search game in display order, each with whether it has been found. Child i of either grid
/// shows the candidate whose key is i + 1.
using SearchCandidates = OrderedMap<std::string, bool>;

namespace SearchGameRules {

/// Keys "1" to `count` in that order, all found, as a panel starts.
SearchCandidates AllFound(int count);

/// Marks each key of the list as still to be found; a key the map lacks is added at its end.
void MarkAvailable(SearchCandidates& candidates, const Json& available);

/// The grid positions that one pass of the sweep lights, in order: the active candidate first, then the others
/// still to be found, shuffled by the engine's chance.
std::vector<int> SweepOrder(const SearchCandidates& candidates, const std::string& activeKey);

/// What a try's answer leads to once the current pass of the sweep has ended.
enum class TryOutcome { None, NotFound, Found };
/// "status" "1" is not found, another value but "0" found; "0", none, or no object, nothing.
TryOutcome ReadTryOutcome(const Json& answer);

} // namespace SearchGameRules

} // namespace velmora
