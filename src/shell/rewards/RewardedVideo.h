#pragma once

#include <string>
#include <string_view>

#include "base/Geometry.h"
#include "base/Signal.h"
#include "core/state/records/AdRewardsType.h"

namespace velmora {

/// The one way to offer a rewarded video, whatever its button looks like: what the button shows, starting the video,
/// and paying what it won.
namespace RewardedVideo {

/// What a video's button shows.
struct Offer {
    enum class State {
        Ready,
        /// Counting down `secondsLeft` to the next one.
        CoolingDown,
        /// The cool-down is over, and the video is not loaded yet.
        Loading,
    };
    State state = State::Loading;
    int secondsLeft = 0;
    int amount = 0;
    /// "+25".
    std::string amountText;
};

Offer Look(AdRewardsType kind);

/// Starts the video, unless it is not loaded (false) or the energy it pays is at its limit (said, and false).
/// `event`, if any, is reported as it starts; `onFinish` hears whether the server granted the reward.
bool Watch(AdRewardsType kind, std::string_view event, Callback<bool> onFinish);

/// Counts the reward that the server granted, on a currency or an energy of the header.
void Credit(AdRewardsType kind, int amount);
/// Flies it from `start` to the header, which rolls when the first particle arrives. Without a particle
/// `onArrived` comes at once.
void Fly(AdRewardsType kind, int amount, Vec2 start, Action onArrived = {});

} // namespace RewardedVideo

} // namespace velmora
