#pragma once

#include "engine/scene/Component.h"

namespace velmora {

struct PushMessage;

/// Starts crash reports, push messages and the remote configuration, which picks a new player's tutorial variant.
class StartupServices : public Component {
public:
    static constexpr int kDefaultVariant = 1;
    static constexpr double RemoteConfigTimeoutSeconds = 4;

    void Start();
    /// Gives the remote configuration a few seconds to name the variant, stores the outcome and calls `onSettled`.
    void WaitForABCTestValue(Action onSettled);
    /// Reports the tutorial's start, unless that has been done.
    void LogTutorialStartOnce();

private:
    void OnDependenciesChecked(bool areAvailable);
    void FetchRemoteConfig();
    void OnRemoteConfigFetched(bool succeeded);
    Routine SettleVariant(Action onSettled);

    void OnTokenReceived(const std::string& token);
    void OnMessageReceived(const PushMessage& message);

    /// Owns what the services owe to the last `Start`, which is called again after a maintenance.
    Lifetime attempt;
    bool wantsVariant = false;
    bool isABCTestIdSet = false;
    bool abcStartEventSend = false;
};

} // namespace velmora
