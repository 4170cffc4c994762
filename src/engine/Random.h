#pragma once

#include <cstdint>
#include <utility>

/// The game's one source of chance, seeded by the engine so that a run can be repeated.
namespace velmora::Random {

void Seed(uint64_t seed);

/// From 0 to 1.
float Value();
float Range(float min, float max);
/// From `min` up to but not including `max`; `min` when the range is empty.
int Range(int min, int max);

/// One entry of a list; throws when it is empty.
decltype(auto) Pick(auto& list) {
    return list.at(Range(0, static_cast<int>(list.size())));
}

void Shuffle(auto& list) {
    for (int last = static_cast<int>(list.size()) - 1; last > 0; --last)
        std::swap(list[last], list[Range(0, last + 1)]);
}

} // namespace velmora::Random
