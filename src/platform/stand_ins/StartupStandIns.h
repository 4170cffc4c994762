#pragma once

#include "platform/services/Attribution.h"
#include "platform/services/PushMessages.h"
#include "platform/services/RemoteConfig.h"
#include "platform/services/ServiceCheck.h"
#include "platform/stand_ins/StandInContext.h"

namespace velmora {

/// Finds everything available, unless it is scripted not to.
class ServiceCheckStandIn : public ServiceCheck {
public:
    explicit ServiceCheckStandIn(StandInContext& context) : context(context) {}

    void CheckDependencies(Callback<bool> onDone) override;
    void InitializeCore(const std::string& environment, Callback<bool> onDone) override;

private:
    StandInContext& context;
};

/// Has no values of its own; a scripted number is fetched for every key that has a default.
class RemoteConfigStandIn : public RemoteConfig {
public:
    explicit RemoteConfigStandIn(StandInContext& context) : context(context) {}

    void SetDefaults(std::map<std::string, int64_t> newDefaults, Action onDone) override;
    void Fetch(std::chrono::seconds cacheExpiry, Callback<bool> onDone) override;
    void Activate(Action onDone) override;
    int64_t GetLong(const std::string& key) const override;

private:
    StandInContext& context;
    std::map<std::string, int64_t> defaults;
    std::optional<int64_t> fetched;
    std::optional<int64_t> active;
    std::optional<int64_t> fetchTime;
};

/// Delivers each scripted word as the "open" value of a message.
class PushStandIn : public PushMessages, public Tracked {
public:
    explicit PushStandIn(StandInContext& context);

    void Start() override;

private:
    void DeliverScripted();

    StandInContext& context;
    bool isStarted = false;
};

/// Reports an organic installation, or a scripted word as its "source_id".
class AttributionStandIn : public Attribution {
public:
    explicit AttributionStandIn(StandInContext& context) : context(context) {}

    void Start(const std::string& developerKey) override;
    std::string DeviceId() const override { return context.setup.deviceId; }
    void SetUninstallToken(const std::string&) override {}

private:
    StandInContext& context;
};

} // namespace velmora
