/*
 * Takes its numbers from one generator, so each draw shifts the results of those after it.
 */
#include "engine/Random.h"

#include <random>

#include "base/Geometry.h"

namespace velmora::Random {
namespace {

std::mt19937_64 generator;

} // namespace

void Seed(uint64_t seed) {
    generator.seed(seed);
}

float Value() {
    return std::generate_canonical<float, 24>(generator);
}

float Range(float min, float max) {
    return Lerp(min, max, Value());
}

int Range(int min, int max) {
    // The distribution includes both its ends, hence max - 1.
    return max > min ? std::uniform_int_distribution(min, max - 1)(generator) : min;
}

} // namespace velmora::Random
