#pragma once

#include <algorithm>
#include <string>
#include <utility>

#include "competitions/rankings/records/PlayerRankingData.h"
#include "ui_kit/lists/RecycledListController.h"

namespace velmora {

/// Brings the first row whose `key` is `id` to the middle of the list's view with a spring-like tween of `seconds`,
/// then runs `arrived`. Without such a row nothing moves, and it answers false. The rankings find a lady by her lady id
/// and a club by its club id, so the key is the caller's.
template <class Key>
bool JumpToRow(RecycledListController<PlayerRankingData>& rows, const std::string& id, Key key, float seconds,
               Action arrived) {
    const auto found = std::ranges::find(rows.data, id, key);
    if (found == rows.data.end()) return false;
    rows.JumpTo(static_cast<int>(found - rows.data.begin()), {.scrollerOffset = 0.5f,
                                                              .cellOffset = 0.5f,
                                                              .easing = Easing::OutBack,
                                                              .seconds = seconds,
                                                              .onComplete = std::move(arrived)});
    return true;
}

} // namespace velmora
