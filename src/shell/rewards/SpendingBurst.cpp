/*
 * Drops copies of a counter's icon from it when something is spent, in a burst whose length
 * follows the size.
 */
#include "shell/rewards/SpendingBurst.h"

#include "shell/rewards/RewardAnimations.h"

namespace velmora {
namespace {

constexpr int kFullSize = 50;
constexpr float kShortestEmission = 0.02f;

} // namespace

void IfSpendingSpawnParticles(const Image& icon, int64_t size) {
    if (size < 1 || !icon.node->IsActiveInTree()) return;

    auto* burst =
        RewardAnimations::Instance->SpawnParticles("ParticleSystems/CurrencySpending", icon.node->WorldPosition());
    burst->sprite = icon.GetSprite();
    // A size of 25 emits for half the template's duration plus 0.02 seconds; from 50 on the
    // duration is unchanged.
    if (size < kFullSize) burst->duration = burst->duration * size / kFullSize + kShortestEmission;
    burst->node->Destroy(burst->duration + burst->startLifetime.max);
}

int64_t DollarSpendingSize(int64_t spent) {
    // Integer division makes the steps: 9,999 gives 1, 10,000 gives 50 and 19,999 gives 99.
    return spent < 1 ? 0 : 1 + (kFullSize - 1) * ((spent - 1) / 9999);
}

} // namespace velmora
