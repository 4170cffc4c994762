#pragma once

#include <string>

#include "base/Signal.h"

namespace velmora {

/// The mediation service of rewarded videos, which are loaded by hand, one at a time.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;

    virtual void SetConsent(bool isGiven) = 0;
    virtual void SetMetaData(const std::string& key, const std::string& value) = 0;
    virtual void Start(const std::string& appKey) = 0;
    virtual void OnApplicationPause(bool isPaused) = 0;

    virtual void Load() = 0;
    virtual bool IsAvailable() const = 0;
    /// Uses up the loaded video. `onRewarded` comes before `onClosed`, and only when it was watched to its end.
    virtual void Show() = 0;

    Signal<> onStarted;
    Signal<> onReady;
    Signal<> onUnavailable;
    Signal<std::string> onLoadFailed;
    Signal<> onOpened;
    Signal<std::string> onShowFailed;
    Signal<> onRewarded;
    Signal<> onClosed;
};

} // namespace velmora
