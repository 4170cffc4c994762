#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>

#include "base/Json.h"

namespace velmora {

/// A sandbox server of its own, on a free port and a simulated clock, for as long as this object lives.
class Sandbox {
public:
    /// Where its clock starts: Monday 2 June 2025, noon.
    static constexpr int64_t kStartTime = 1748865600;
    /// What both players' requests must carry.
    static constexpr const char* kToken = "sandbox-token";

    /// Waits until it listens. Like all else here, throws `std::runtime_error` on failure.
    explicit Sandbox(const std::string& player = "veteran");
    ~Sandbox();
    Sandbox(const Sandbox&) = delete;
    Sandbox& operator=(const Sandbox&) = delete;

    /// Such as "http://127.0.0.1:40312", for `Settings::ForSandbox`.
    const std::string& Origin() const { return origin; }

    /// Runs a control command (docs/sandbox.md) and returns its answer.
    Json Control(const std::string& command, Json::Object arguments = {}) const;

    /// Scripts the next answer of a route or picture path: a body, or a failure such as "drop" or "403".
    void Answer(const std::string& route, const std::string& body) const;
    void Fail(const std::string& route, const std::string& failure) const;

    /// What has been received, from that entry on: "index", "route", "fields", "headers", "status" and so on.
    Json::List Requests(int since = 0) const;

private:
    void Stop();

    pid_t process = 0;
    /// The sandbox exits when this closes, so it cannot outlive even a crash.
    int lifeline = -1;
    std::string origin;
};

} // namespace velmora
