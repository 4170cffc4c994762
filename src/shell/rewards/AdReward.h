#pragma once

#include "core/state/PlayerData.h"
#include "core/state/records/AdRewardsType.h"
#include "shell/rewards/RewardAnimations.h"

namespace velmora {

/// A resource of the header that a video can pay: how it looks, where it is counted and how it flies there.
struct AdReward {
    /// For the three currencies and the two energies; throws for any other kind.
    static const AdReward& Of(AdRewardsType kind);

    bool IsAtLimit() const { return capacity && PlayerData.*balance >= PlayerData.*capacity; }
    /// Mirrors what the server has already credited.
    void Credit(int amount) const;
    /// False, and the action is not run, when no particle flies.
    bool Fly(Vec2 start, int amount, Action onFirstParticleHit = {}) const;

    const char* icon;
    /// What is reported when its video is started from the header.
    const char* event;
    int PlayerLoginState::* balance;
    bool (RewardAnimations::*fly)(Vec2, int, LerpType, Action);
    /// Energy has a limit, and a text that says so.
    int PlayerLoginState::* capacity = nullptr;
    const char* limitTag = nullptr;
};

} // namespace velmora
