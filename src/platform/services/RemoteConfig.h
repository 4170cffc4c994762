#pragma once

#include <chrono>
#include <cstdint>
#include <map>
#include <string>

#include "base/Callback.h"

namespace velmora {

/// Values that can be changed without a release. Fetched values apply once they are activated.
class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;

    virtual void SetDefaults(std::map<std::string, int64_t> defaults, Action onDone) = 0;
    /// Says whether it succeeded; values younger than `cacheExpiry` are not fetched again.
    virtual void Fetch(std::chrono::seconds cacheExpiry, Callback<bool> onDone) = 0;
    virtual void Activate(Action onDone) = 0;
    /// The active value, else the default, else 0.
    virtual int64_t GetLong(const std::string& key) const = 0;
};

} // namespace velmora
