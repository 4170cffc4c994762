#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <variant>
#include <vector>

namespace velmora {

/// Takes reports of what the player does, for each of the receivers that want them.
class Analytics {
public:
    enum class Receiver { Service, Engine, Social, Attribution };
    using Parameters = std::vector<std::pair<std::string, std::variant<int64_t, double, std::string>>>;

    virtual ~Analytics() = default;

    virtual void LogEvent(Receiver receiver, const std::string& name, const Parameters& parameters = {}) = 0;
    virtual void SetUserId(Receiver receiver, const std::string& id) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
};

} // namespace velmora
