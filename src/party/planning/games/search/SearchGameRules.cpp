/*
 * Holds the rules of a search game as plain functions over a candidate map and the server's
 * answers, with no state kept between calls.
 */
#include "party/planning/games/search/SearchGameRules.h"

#include "base/Strings.h"
#include "engine/Random.h"

namespace velmora::SearchGameRules {

SearchCandidates AllFound(int count) {
    SearchCandidates candidates;
    for (int key = 1; key <= count; ++key) candidates[std::to_string(key)] = true;
    return candidates;
}

void MarkAvailable(SearchCandidates& candidates, const Json& available) {
    for (const Json& key : available.Items()) candidates[key.Text()] = false;
}

std::vector<int> SweepOrder(const SearchCandidates& candidates, const std::string& activeKey) {
    // Keys count from 1 and positions from 0. With "2" and "4" still to be found and "2" active,
    // the result is 1, 3. An empty or unreadable key gives -1, which means no active candidate.
    const int active = ParseInt(activeKey).value_or(0) - 1;
    std::vector<int> order;
    for (const auto& [key, isDone] : candidates) {
        const int position = ParseInt(key).value_or(0) - 1;
        if (!isDone && position != active && position >= 0) order.push_back(position);
    }
    Random::Shuffle(order);
    // Inserted after the shuffle, which would otherwise move it from the front.
    if (active >= 0) order.insert(order.begin(), active);
    return order;
}

TryOutcome ReadTryOutcome(const Json& answer) {
    if (!answer.IsObject() || !answer.Has("status")) return TryOutcome::None;
    const std::string status = answer["status"].Text();
    if (status == "0") return TryOutcome::None;
    return status == "1" ? TryOutcome::NotFound : TryOutcome::Found;
}

} // namespace velmora::SearchGameRules
