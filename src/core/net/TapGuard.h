#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>

namespace velmora {

/// Tells a button that its last tap is still being dealt with: `if (isButtonClicked) return;`.
class TapGuard {
public:
    /// Keeps a guard up for as long as it, or a copy of it, lives. It may outlive the guard.
    class Hold {
    public:
        Hold() = default;
        Hold(const TapGuard& guard);

    private:
        std::shared_ptr<double> share;
    };

    TapGuard() = default;
    /// A copy is a guard of its own, and is down.
    TapGuard(const TapGuard&) {}
    TapGuard& operator=(const TapGuard&) = delete;

    explicit operator bool() const;

    /// Puts the guard up by hand, for an animation or a scene change. It comes down again if the caller throws.
    void Set();
    /// Takes the guard down, whoever holds it.
    void Release();
    /// Takes down every guard that was put up by hand, for when what they waited for will not come.
    static void ReleaseAll() { ++round; }

    /// Since when, in `Time::SinceStart`, the longest-standing guard that has turned someone away since the last call
    /// had been up. A guard that stays up long after its request has ended leaves a screen dead.
    static std::optional<double> TakeOldestRefusal() { return std::exchange(oldestRefusal, std::nullopt); }

private:
    struct Raised {
        uint64_t round = 0;
        double since = 0;
    };

    static inline uint64_t round = 1;
    static inline std::optional<double> oldestRefusal;

    /// Holds the moment that the first of the present holds began.
    std::shared_ptr<double> holds = std::make_shared<double>();
    std::shared_ptr<Raised> raised = std::make_shared<Raised>();
};

} // namespace velmora
