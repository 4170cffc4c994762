#pragma once

#include <cstdint>
#include <memory>

namespace velmora {

/// Tells a button that its last tap is still being dealt with: `if (isButtonClicked) return;`.
class TapGuard {
public:
    /// Keeps a guard up for as long as it, or a copy of it, lives. It may outlive the guard.
    class Hold {
    public:
        Hold() = default;
        Hold(const TapGuard& guard) : share(guard.holds) {}

    private:
        std::shared_ptr<void> share;
    };

    TapGuard() = default;
    /// A copy is a guard of its own, and is down.
    TapGuard(const TapGuard&) {}
    TapGuard& operator=(const TapGuard&) = delete;

    explicit operator bool() const { return holds.use_count() > 1 || *raisedInRound == round; }

    /// Puts the guard up by hand, for an animation or a scene change. It comes down again if the caller throws.
    void Set();
    /// Takes the guard down, whoever holds it.
    void Release();
    /// Takes down every guard that was put up by hand, for when what they waited for will not come.
    static void ReleaseAll() { ++round; }

private:
    static inline uint64_t round = 1;

    std::shared_ptr<void> holds = std::make_shared<char>();
    std::shared_ptr<uint64_t> raisedInRound = std::make_shared<uint64_t>(0);
};

} // namespace velmora
